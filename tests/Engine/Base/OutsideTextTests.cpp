/*
 * Checks the two functions that make text harmless to show in a terminal or in the on-screen
 * console. OutsideText is for text from elsewhere: it escapes control and format characters, stray
 * bytes and the '<' of tags, and bounds the length. EscapeControls is for whole lines, whose line
 * breaks and markup it keeps. Both leave already escaped text as it is, so a text may pass through
 * more than once.
 */
#include "Engine/Base/OutsideText.h"

#include "Engine/Base/TerminalColors.h"
#include "Engine/Base/Utf.h"
#include "Engine/Text/MarkUp.h"

#include <gtest/gtest.h>

namespace Veltra {
namespace {

TEST(OutsideText, ControlsStrayBytesAndTagsAreShownEscaped)
{
    const struct {
        std::string text, shown;
    } cases[] = {
        {"plain 中文 text, a\ttab", "plain 中文 text, a\ttab"},
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
        {"\x1b[2K\r[Info] fake line", "\\x1b[2K\\r[Info] fake line"},
        {"one\ntwo\x7f", "one\\ntwo\\x7f"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\xc2\x9b"
         "31m and \xc2\x85",
         "\\u009b31m and \\u0085"},
        {"stray \x9b and \xff\xfe, cut \xe4\xb8", "stray \\x9b and \\xff\\xfe, cut \\xe4\\xb8"},
        {"overlong \xc0\xaf, surrogate \xed\xa0\x80", "overlong \\xc0\\xaf, surrogate \\xed\\xa0\\x80"},
        {"line\xe2\x80\xa8sep, \xe2\x80\xae"
         "desrever",
         "line\\u2028sep, \\u202edesrever"},
        {"<color=#000000>black</color>", "\\x3ccolor=#000000>black\\x3c/color>"},
        {"\\x1b spelt out stays", "\\x1b spelt out stays"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OutsideText(c.text), c.shown) << c.text;
        // A backslash is not escaped itself, which is what makes a second pass change nothing.
        EXPECT_EQ(OutsideText(c.shown), c.shown) << "marked twice: " << c.text;
    }
}

TEST(OutsideText, FormatCharactersButTheJoinersAreShownEscaped)
{
    const struct {
        std::string text, shown;
    } cases[] = {
        {"bidi \u061c \u200e \u200f \u2066\u2069", "bidi \\u061c \\u200e \\u200f \\u2066\\u2069"},
        {"zero\u200bwidth \u2060 \ufeffmark soft\u00adhyphen",
         "zero\\u200bwidth \\u2060 \\ufeffmark soft\\u00adhyphen"},
        {"\ufff9ruby\ufffa \ufffb \u0600 \u180e", "\\ufff9ruby\\ufffa \\ufffb \\u0600 \\u180e"},
        {"tags \U000e0001\U000e0020\U000e007f", "tags \\U000e0001\\U000e0020\\U000e007f"},
        {"tag places with no character \U000e0000\U000e0010", "tag places with no character \\U000e0000\\U000e0010"},
        {"beyond \U000110bd \U0001d173", "beyond \\U000110bd \\U0001d173"},
        // The joiners, and what needs no escape at all.
        {"\U0001f469\u200d\U0001f4bb \u0915\u094d\u200c\u0937", "\U0001f469\u200d\U0001f4bb \u0915\u094d\u200c\u0937"},
        {"中文, café, ÀÉÎ, \U0001f642, \u2764\ufe0f, لا", "中文, café, ÀÉÎ, \U0001f642, \u2764\ufe0f, لا"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OutsideText(c.text), c.shown) << c.text;
        EXPECT_EQ(OutsideText(c.shown), c.shown) << "marked twice: " << c.text;
        // These cases hold no '<' and no line break, where the two functions differ, so both must
        // give the same result.
        EXPECT_EQ(EscapeControls(c.text), c.shown) << c.text;
    }
}

TEST(OutsideText, NeitherColoursNorEndsTheAppsOwnSpan)
{
    // Unescaped, the closing tag in the outside text would end the red span, and the rest would
    // turn black and large.
    const std::string line = "<color=#FF0000>failed: " + OutsideText("</color><color=#000000><size=400>x") + "</color>";
    EXPECT_EQ(ToTerminalColors(line),
              "\x1b[38;2;255;0;0mfailed: \\x3c/color>\\x3ccolor=#000000>\\x3csize=400>x\x1b[0m");
    // As the console on the screen shows it.
    for (const StyledCharacter& shown : ParseMarkUp(line, MarkUpTags::StylesAndLinks).Characters)
        EXPECT_TRUE(shown.HasTint && shown.Tint == Color32(255, 0, 0, 255) && shown.Size == 0) << char(shown.Code);
}

TEST(OutsideText, ALongTextIsCutAtACharacterAndSaysHowMuchIsLeftOut)
{
    const std::string fits(OutsideTextBound, 'a');
    EXPECT_EQ(OutsideText(fits), fits);

    // The fillers cover one byte shown as one, three bytes shown as three, and one byte shown as
    // four. A cut at a fixed byte could split the last two.
    for (const std::string& filler : {std::string("a"), std::string("中"), std::string("\x1b")}) {
        std::string text;
        while (text.size() < 64 * 1024)
            text += filler;
        const std::string shown = OutsideText(text);
        EXPECT_LE(shown.size(), OutsideTextBound) << filler;
        EXPECT_TRUE(Utf::IsValid(shown)) << filler;
        const size_t note = shown.rfind("…(");
        ASSERT_NE(note, std::string::npos) << filler;
        // Turns the note's offset back into bytes of input. With \x1b, 4,000 bytes before the note
        // are 1,000 escapes, thus 1,000 bytes kept; the note must count all the others.
        const size_t kept = note / OutsideText(filler).size() * filler.size();
        EXPECT_EQ(shown.substr(note), "…(" + std::to_string(text.size() - kept) + " more bytes)") << filler;
        EXPECT_EQ(OutsideText(shown), shown) << filler;
    }
}

TEST(EscapeControls, KeepsLineBreaksTabsAndMarkUp)
{
    EXPECT_EQ(EscapeControls("<color=#FFA500>=== 日志 ===</color>\n\tnext"),
              "<color=#FFA500>=== 日志 ===</color>\n\tnext");
    // A carriage return is escaped although a line feed is kept, since it would let the text
    // overwrite its own line.
    EXPECT_EQ(EscapeControls("a\x1b[8m\r\xc2\x9b\x9b"), "a\\x1b[8m\\r\\u009b\\x9b");
    // There is no bound on the length here, unlike in OutsideText.
    const std::string plain(100000, 'a');
    EXPECT_EQ(EscapeControls(plain), plain);
}

} // namespace
} // namespace Veltra
