#include "Core/Extension/RandomUtils.h"

#include "Support/EngineTest.h"

namespace Veltra::Core {
namespace {

using RandomUtilsTest = EngineTest;

TEST_F(RandomUtilsTest, DrawsFollowTheSeed)
{
    const struct {
        int64_t seed;
        int32_t src, dest, expected;
    } cases[] = {{0, 0, 10, 2},    {10000, 0, 10, 9},        {0, 10, 0, 8},
                 {-20, 0, 10, -6}, {INT64_MAX, 0, 100, -48}, {10000, INT32_MIN, INT32_MAX, INT32_MAX}};
    for (const auto& c : cases) {
        RandomUtils::SetSeed(c.seed);
        EXPECT_EQ(RandomUtils::RangeWithSeed(c.src, c.dest, false), c.expected) << c.seed;
        EXPECT_EQ(RandomUtils::RangeWithSeed(c.src, c.dest), c.expected) << c.seed;
        EXPECT_EQ(static_cast<uint64_t>(RandomUtils::Seed()), static_cast<uint64_t>(c.seed) + 10000);
    }
    EXPECT_EQ(Logged("使用同步种子在 [0, 10] 范围内随机一个整数结果为 2"), 2);
}

TEST_F(RandomUtilsTest, WeightedPicksSkipWhatWeighsNothing)
{
    const std::vector<RandomUtils::Row> rows = {{7, 5}, {8, 0}};
    int picks[4] = {};
    for (int i = 0; i < 40; ++i) {
        ++picks[RandomUtils::RandIndexWithWeights({0, 5, 0, 5})];
        EXPECT_EQ(RandomUtils::RandomArrayWithWeight(rows, {-9}, 2), rows[0]);
        EXPECT_EQ(RandomUtils::RandomArrayWithWeight(rows, {-9, 3}, 2), rows[1]);
    }
    EXPECT_TRUE(picks[0] == 0 && picks[1] > 0 && picks[2] == 0 && picks[3] > 0);

    RandomUtils::SetSeed(1);
    EXPECT_EQ(RandomUtils::RandomArrayWithWeight({{7, 0}, {8, 0}})[0], 7);
    EXPECT_EQ(RandomUtils::Seed(), 1);
    EXPECT_EQ(RandomUtils::RandIndexWithWeights({}), 0);
    EXPECT_THROW(RandomUtils::RandomArrayWithWeight({{7}}), OutOfRangeError);
}

} // namespace
} // namespace Veltra::Core
