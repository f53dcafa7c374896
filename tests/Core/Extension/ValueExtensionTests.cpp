#include "Core/Extension/EnumExtension.h"

#include "Core/Extension/ExceptionExtensions.h"
#include "Core/Extension/IEnumerableExtensions.h"
#include "Core/Extension/MetaComponent.h"
#include "Core/Extension/MetaData.h"
#include "Core/Extension/StringUtils.h"
#include "Core/Extension/VeltraExtension.h"
#include "Core/Manager/Result.h"
#include "Support/EngineTest.h"

#include <array>
#include <set>

namespace Veltra::Core {
namespace {

enum class Rarity { Common = 1, Rare = 5 };
VELTRA_ENUM(Rarity, Common, Rare)
VELTRA_ENUM_DESCRIPTIONS(Rarity, {Rarity::Rare, "稀有"})

using ValueExtensions = EngineTest;

TEST_F(ValueExtensions, EnumeratorsHaveNamesAndDescriptions)
{
    EXPECT_EQ(EnumExtension::GetEnumKeyFromValue<Rarity>(5), "Rare");
    EXPECT_EQ(EnumExtension::GetEnumKeyFromValue(Rarity::Rare, 2), std::nullopt);
    EXPECT_EQ(EnumExtension::GetDescription(Rarity::Rare), "稀有");
    EXPECT_EQ(EnumExtension::GetDescription(Rarity::Common), "Common");
    EXPECT_THROW(EnumExtension::GetDescription(Rarity{2}), ArgumentError);
    EXPECT_FALSE(StringUtils::IsEnumValue<Rarity>("rare"));
}

TEST_F(ValueExtensions, CollectionsAreShuffledReadAndCompared)
{
    const std::array numbers{1, 2, 3};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 300; ++i) {
        auto list = IEnumerableExtensions::ToList(numbers);
        IEnumerableExtensions::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);

    for (const auto& [index, expected] : {std::pair{-1, 0}, {2, 3}, {3, 0}})
        EXPECT_EQ(IEnumerableExtensions::TrySafeGet(numbers, index), expected);
    EXPECT_TRUE(VeltraExtension::ArrayEquals(IEnumerableExtensions::ReversedCopy(numbers), std::vector{3, 2, 1}));
    EXPECT_FALSE(VeltraExtension::ArrayEquals(numbers, std::vector<AnyValue>{1, 2, 3}));
}

TEST_F(ValueExtensions, TextsAreCutEncodedAndReadAsColours)
{
    const std::pair<const char*, const char*> names[] = {{"abcdefgh", "abcdefgh"},
                                                         {"abcdefghij", "abcdefgh..."},
                                                         {"一二三四五", "一二三四..."},
                                                         {"一二三😀", "一二三..."},
                                                         {"一二😀", "一二😀"}};
    for (const auto& [name, cut] : names)
        EXPECT_EQ(StringUtils::PlayerNameCutter(name), cut);

    EXPECT_EQ(StringUtils::ToQueryPair("a b", "1 b", true), "a b=1%20b");
    EXPECT_EQ(StringUtils::ParseHtmlColor("#FF000033"), (Color{1, 0, 0, 0.2f}));
    EXPECT_EQ(StringUtils::ParseHtmlColor("#GG0000"), Color::White());
    EXPECT_EQ(Logged("无法解析颜色字符串: #GG0000，使用默认白色", LogLevel::Warning), 1);
}

TEST_F(ValueExtensions, AFailureIsPrintedWithItsCallersLine)
{
    ExceptionExtensions::Print(IoError("lost"), "Saving", "slot 2");
    EXPECT_EQ(Logged("Saving: \nMessage: IoError: lost \nData: slot 2", LogLevel::Error), 1);
    EXPECT_EQ(Logged("ValueExtensionTests.cpp - "), 1);
}

TEST_F(ValueExtensions, TheBagsDifferOnlyInWhatAMissDoes)
{
    MetaData data;
    data.SetKV("count", "7");
    EXPECT_EQ(data.AddKVInt("count", INT32_MAX), INT32_MAX);
    EXPECT_EQ(data.AddKVInt("count", 1), INT32_MIN);
    data.SetKV("none", nullptr);

    const auto component = SceneObject::Create("holder")->AddComponent<MetaComponent>();
    component->SetKV("count", 1);
    component->MergeKV(data);
    EXPECT_EQ(component->GetKV<int32_t>("count"), INT32_MIN);
    EXPECT_TRUE(component->ContainsKV("none"));

    int64_t value = 9;
    EXPECT_FALSE(component->GetKV("count", value));
    EXPECT_EQ(value, 9);
    EXPECT_FALSE(data.GetKV("count", value));
    EXPECT_EQ(value, 0);
}

TEST(Result, OnlyOkIsASuccess)
{
    EXPECT_FALSE(Result<>().IsOk);
    EXPECT_FALSE(Result<int>::Fail(0, "").IsOk);
    const Result<std::string> token = Result<>::Ok(std::string("t"));
    EXPECT_TRUE(token.IsOk && token.Value == "t");
}

} // namespace
} // namespace Veltra::Core
