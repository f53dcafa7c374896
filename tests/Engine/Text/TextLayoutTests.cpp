/*
 * Lays out text with a fixed-width font, whose round numbers let line starts, quads and sizes be
 * worked out by hand. A test changes the shared settings, passes them to Arrange or Generate, and
 * reads lines or vertices back from the layout. The last test skips the layout and looks at the
 * characters that ParseMarkUp yields.
 */
#include "Engine/Text/TextLayout.h"

#include "Support/EngineTest.h"
#include "Support/FixedWidthFont.h"

namespace Veltra {
namespace {

class TextLayoutTest : public EngineTest {
protected:
    // Gives the index of the first character of each line. Indices count the characters left after
    // mark-up is taken out, so tags do not shift them.
    std::vector<int> lineStarts(std::string_view text)
    {
        layout.Arrange(text, settings);
        std::vector<int> starts;
        for (const TextLine& line : layout.Lines())
            starts.push_back(line.FirstCharacter);
        return starts;
    }

    // Ten Latin or five Chinese characters to a line, and five lines.
    TextSettings settings{.Font = FixedWidthFont(), .FontSize = 20, .Area = {0, 0, 100, 100}};
    TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsWordsWholeAndChineseAnywhere)
{
    // Spaces at the end of a full line stay on it, which is why "next" starts at 13. A hyphen
    // allows a break after it, while a no-break space ties "!" to "cdefgh": those 8 characters no
    // longer fit behind "ab ", so all of them move down. A final newline opens an empty line.
    const struct {
        const char* text;
        std::vector<int> starts;
    } cases[] = {
        {"", {0}},
        {"0123456789", {0}},
        {"hello big world", {0, 10}},
        {"0123456789   next", {0, 13}},
        {"unbreakable_word", {0, 10}},
        {"ice-creamery", {0, 4}},
        {"ab cdefgh\u00A0!", {0, 3}},
        {"一二三四五六七", {0, 5}},
        {"一二三四level", {0, 4}},
        {"a\n\nb\n", {0, 2, 3, 5}},
        {"<b>01234</b><color=red>56789</color>x", {0, 10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lineStarts(c.text), c.starts) << c.text;

    // Even with no width a line takes one character, so wrapping always moves forward.
    settings.Area.width = 0;
    EXPECT_EQ(lineStarts("abc"), (std::vector{0, 1, 2}));
    settings.HorizontalOverflow = HorizontalFit::Overflow;
    EXPECT_EQ(lineStarts("hello big world"), std::vector{0});
}

TEST_F(TextLayoutTest, EachAnchorPlacesTheQuads)
{
    for (int anchor = 0; anchor < 9; ++anchor) {
        settings.Alignment = static_cast<TextAnchor>(anchor);
        layout.Generate("a b", settings);
        const int row = anchor / 3;
        // The text is 30 by 20 in an area of 100 by 100, which leaves 70 across and 80 down, or 35
        // a column and 40 a row. Anchor 5 is row 1, column 2, so its top left is (70, 60).
        const Vector2 topLeft(35 * (anchor % 3), 100 - 40 * row);
        ASSERT_EQ(layout.Vertices().size(), 12u);
        EXPECT_EQ(layout.Vertices()[0].Position, topLeft) << anchor;
        EXPECT_EQ(layout.Vertices()[4].Position, layout.Vertices()[6].Position) << "a space has no area";
        EXPECT_EQ(layout.Vertices()[10].Position, topLeft + Vector2(30, -20)) << anchor;
    }
}

TEST_F(TextLayoutTest, TruncationKeepsWholeLinesAndAlwaysTheFirst)
{
    settings.Area.height = 50;
    layout.Generate("a\nb\nc", settings);
    // Two lines of 20 fit into 50. Their newlines keep quads too, so "a\nb\n" makes four.
    EXPECT_EQ(layout.Vertices().size(), 4u * 4);
    settings.Area.height = 5;
    EXPECT_EQ(lineStarts("a\nb\nc").size(), 1u);
    settings.VerticalOverflow = VerticalFit::Overflow;
    EXPECT_EQ(lineStarts("a\nb\nc").size(), 3u);
}

TEST_F(TextLayoutTest, PreferredSizesIgnoreTheHeightAndCountSpacing)
{
    settings.Area.height = 1;
    settings.LineSpacing = 1.5f;
    EXPECT_EQ(TextLayout::PreferredWidth("hello big world\nab", settings), 150);
    EXPECT_EQ(TextLayout::PreferredWidth(" ", settings), 10);
    // The width of 100 still wraps this into two lines. Spacing stretches the first to 30, and the
    // last counts its plain 20.
    EXPECT_EQ(TextLayout::PreferredHeight("hello big world", settings), 30 + 20);
    EXPECT_EQ(TextLayout::PreferredHeight("a<size=40>b</size>", settings), 40);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatSplitsNoWord)
{
    settings.BestFit = true;
    // At 25 eight letters of 12.5 fill the width, and at 20 five lines fill the height. The other
    // two meet the limits: "ab" would still fit at 50, and 500 letters do not fit even at 10.
    const std::pair<std::string, int> cases[] = {
        {"ab", 40}, {"abcdefgh", 25}, {"a\nb\nc\nd\ne", 20}, {std::string(500, 'x'), 10}};
    for (const auto& [text, size] : cases) {
        layout.Arrange(text, settings);
        EXPECT_EQ(layout.UsedFontSize(), size) << text;
    }
}

TEST_F(TextLayoutTest, ColourTagsNestAndFadeWithTheLabel)
{
    settings.Tint = {0, 0, 1, 0.2f};
    layout.Generate("<color=#F00>a<COLOR=\"#00ff0080\">b</color>c</color>d", settings);
    // A tag replaces the tint's colour but its alpha is multiplied by the tint's: 255 * 0.2 is 51,
    // and 0x80, or 128, gives 25.6, cut to 25. After the closing tags the outer colour returns,
    // and at last the tint itself.
    const Color32 expected[] = {{255, 0, 0, 51}, {0, 255, 0, 25}, {255, 0, 0, 51}, {0, 0, 255, 51}};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(layout.Vertices()[i * 4].Tint, expected[i]) << i;
}

TEST(MarkUp, BrokenInputIsShownOrDroppedButNeverRefused)
{
    // An unmatched closing tag of a known kind vanishes, while an unknown or malformed one stays
    // as text. Links are not among the Styles tags, so theirs is shown. Each of the three stray
    // bytes becomes its own U+FFFD.
    const std::pair<const char*, std::u32string> cases[] = {
        {"<b>open", U"open"},      {"stray</i></size>", U"stray"},
        {"<b><i>x</b></i>", U"x"}, {"1 < 2 <u> <", U"1 < 2 <u> <"},
        {"<<b>><>", U"<><>"},      {"<color=#12><size=big>", U"<color=#12><size=big>"},
        {"<link=a>", U"<link=a>"}, {"a\xFF\xE4\xB8", U"a\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, shown] : cases) {
        std::u32string codes;
        for (const StyledCharacter& character : ParseMarkUp(text, MarkUpTags::Styles).Characters)
            codes += character.Code;
        EXPECT_EQ(codes, shown) << text;
    }
    EXPECT_EQ(ParseMarkUp("<size=99999999>x", MarkUpTags::Styles).Characters[0].Size, MaxFontSize);
    EXPECT_EQ(ParseMarkUp("<b>", MarkUpTags::None).Characters.size(), 3u);
}

} // namespace
} // namespace Veltra
