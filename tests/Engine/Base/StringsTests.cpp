/*
 * Checks the conversions between UTF-8, UTF-16 and code points, the repair of malformed text, and
 * the string helpers for trimming, splitting, replacing, comparing and parsing.
 */
#include "Engine/Base/Strings.h"

#include "Engine/Base/Utf.h"

#include <gtest/gtest.h>

namespace Veltra {
namespace {

using Texts = std::vector<std::string>;

TEST(Utf, ConvertsCharactersOfEveryLength)
{
    const std::string text = "aé中😀";
    EXPECT_EQ(Utf::ToCodePoints(text), U"aé中😀");
    EXPECT_EQ(Utf::ToUtf16(text), u"aé中😀");
    EXPECT_EQ(Utf::FromUtf16(u"aé中😀"), text);
    // 😀 takes two UTF-16 units, so four characters make 5. Prefix counts characters, not bytes.
    EXPECT_EQ(Utf::Utf16Length(text), 5u);
    EXPECT_EQ(Utf::Prefix(text, 3), "aé中");
}

TEST(Utf, ReplacesWhatIsNotWellFormed)
{
    // In order: a cut sequence, an overlong slash, a surrogate, a value above U+10FFFF and a lone
    // continuation byte.
    for (const char* bytes : {"\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"})
        EXPECT_FALSE(Utf::IsValid(bytes));
    EXPECT_TRUE(Utf::IsValid("\uFFFD"));
    EXPECT_EQ(Utf::Repair("a\xE4z"), "a\uFFFDz");
    // The unpaired surrogate is replaced without swallowing the x after it.
    EXPECT_EQ(Utf::FromUtf16(std::u16string{0xD83D, u'x'}), "\uFFFDx");
}

TEST(Strings, TrimsSplitsReplacesAndCompares)
{
    EXPECT_EQ(Strings::Trim("\u3000\t a b\u00A0\n"), "a b");
    EXPECT_EQ(Strings::Trim(" \n"), "");
    EXPECT_EQ(Strings::Trim("//a/b/", "/"), "a/b");
    EXPECT_EQ(Strings::Split("a,,b,", ','), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(Strings::Split("a,,b,", ',', Strings::EmptyParts::Drop), (Texts{"a", "b"}));
    // Replaced text is not searched again, or this would never end.
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_TRUE(Strings::EqualsIgnoreCase("École", "éCOLE"));
    EXPECT_EQ(Strings::PercentEncode("a-_.~ &中"), "a-_.~%20%26%E4%B8%AD");
}

TEST(Strings, ParsesWholeNumbersOnly)
{
    EXPECT_EQ(Strings::Parse<int32_t>(" +42 "), 42);
    EXPECT_EQ(Strings::Parse<int64_t>("-2147483649"), -2147483649);
    EXPECT_EQ(Strings::Parse<float>("1.5e2"), 150.f);
    // The last text is one more than an int32_t can hold.
    for (const char* text : {"", "4.2", "4 2", "+-4", "0x10", "2147483648"})
        EXPECT_FALSE(Strings::Parse<int32_t>(text)) << text;
}

} // namespace
} // namespace Veltra
