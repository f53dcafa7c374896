#include "Core/Extension/RandomUtils.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Base/RunState.h"

#include <algorithm>
#include <cmath>

namespace Veltra::Core {
namespace {

RunState<int64_t> currentSeed;

// Peers compute in 32 bits and overflow, so the same must happen here.
int32_t wrapped(int64_t value)
{
    return static_cast<int32_t>(value);
}

std::vector<int32_t> runningSums(std::vector<int32_t> weights)
{
    for (size_t i = 1; i < weights.size(); ++i)
        weights[i] = wrapped(int64_t{weights[i - 1]} + weights[i]);
    return weights;
}

int32_t drawBelow(int32_t sum, bool updateSeed)
{
    return RandomUtils::RangeWithSeed(0, wrapped(int64_t{sum} - 1), updateSeed);
}

int32_t adjusted(int32_t weight, int32_t value, int32_t change)
{
    const auto bonus = static_cast<int64_t>(static_cast<float>(wrapped(int64_t{value} * change)));
    return std::max(wrapped(weight + bonus), 0);
}

} // namespace

int64_t RandomUtils::Seed()
{
    return *currentSeed;
}

void RandomUtils::SetSeed(int64_t seed)
{
    *currentSeed = seed;
    VLOG_YELLOW(Format("[RandomUtils] 同步种子重置 Seed={0}", seed));
}

void RandomUtils::UpdateNextSeed()
{
    *currentSeed = static_cast<int64_t>(static_cast<uint64_t>(Seed()) + 10000);
    VLOG_YELLOW(Format("[RandomUtils] 同步种子自增 Seed={0}", Seed()));
}

double RandomUtils::Rnd()
{
    constexpr int64_t Modulus = 233280;
    const auto mixed = static_cast<int64_t>(static_cast<uint64_t>(Seed()) * 9301 + 49297);
    const double result = static_cast<double>(mixed % Modulus) / Modulus;
    VLOG_YELLOW(Format("[RandomUtils] 使用同步种子随机 seed={0}, 随机结果 {1}", Seed(), result));
    return result;
}

int32_t RandomUtils::RangeWithSeed(int32_t src, int32_t dest, bool updateSeed)
{
    const int32_t result = wrapped(src + std::llround(Rnd() * wrapped(int64_t{dest} - src)));
    VLOG_YELLOW(Format("[RandomUtils] 使用同步种子在 [{0}, {1}] 范围内随机一个整数结果为 {2}", src, dest, result));
    if (updateSeed)
        UpdateNextSeed();
    return result;
}

int32_t RandomUtils::RandIndexWithWeights(const std::vector<int32_t>& weights, bool updateSeed)
{
    const std::vector<int32_t> sums = runningSums(weights);
    const int32_t draw = drawBelow(sums.empty() ? 0 : sums.back(), updateSeed);

    // By hand, because negative weights leave the sums unsorted and the probes must still be the peers'.
    size_t low = 0;
    size_t high = sums.empty() ? 0 : sums.size() - 1;
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (draw < sums[middle])
            high = middle;
        else
            low = middle + 1;
    }
    return static_cast<int32_t>(low);
}

RandomUtils::Row RandomUtils::RandomArrayWithWeight(const std::vector<Row>& rows, const std::vector<int32_t>& changearr,
                                                    int32_t value)
{
    if (rows.empty() || std::ranges::any_of(rows, [](const Row& row) { return row.size() < 2; }))
        throw OutOfRangeError("There must be a row, and each row needs a weight as its second entry.");

    const bool isAdjusted = value > 0 && changearr.size() == rows.size();
    std::vector<int32_t> weights;
    for (size_t i = 0; i < rows.size(); ++i)
        weights.push_back(isAdjusted ? adjusted(rows[i][1], value, changearr[i]) : rows[i][1]);

    const std::vector<int32_t> sums = runningSums(std::move(weights));
    if (sums.back() == 0)
        return rows.front();
    const int32_t draw = drawBelow(sums.back(), true);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (draw < sums[i])
            return rows[i];
    }
    return rows.front();
}

} // namespace Veltra::Core
