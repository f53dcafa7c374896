/*
 * Checks the translation of colour tags into terminal escape sequences. Tags that are malformed,
 * of an unknown colour or without a partner to close must come through as plain text.
 */
#include "Engine/Base/TerminalColors.h"

#include <gtest/gtest.h>

namespace Veltra {
namespace {

TEST(TerminalColors, ColourSpansEndInAResetAndAnythingElseStaysAsItIs)
{
    // Short names, so that the cases read: orange, red, cyan and the reset.
    const std::string O = "\x1b[38;2;255;165;0m", R = "\x1b[38;2;255;0;0m", C = "\x1b[38;2;0;255;255m", Off = "\x1b[0m";
    // A reset ends all colour, so closing the inner span has to set the outer one again. Colour is
    // also switched off before a line break and on after it, which keeps each line complete by
    // itself. The refused tag <color=#12> still claims the next closing tag as text, so the last
    // one closes the red.
    const struct {
        std::string message, shown;
    } cases[] = {
        {"plain 中文 text", "plain 中文 text"},
        {"<color=#FFA500>=== Log === 初始化成功</color>", O + "=== Log === 初始化成功" + Off},
        {"a <COLOR=red>b</Color> c", "a " + R + "b" + Off + " c"},
        {"<color=\"#f00\">quoted</color>", R + "quoted" + Off},
        {"<color=cyan>outer <color=red>inner</color> outer</color>",
         C + "outer " + R + "inner" + Off + C + " outer" + Off},
        {"<color=red>two\nlines</color>", R + "two" + Off + "\n" + R + "lines" + Off},
        {"<color=red>never closed", R + "never closed" + Off},
        {"closes nothing</color>", "closes nothing</color>"},
        {"<color=chartreuse>unknown</color>", "<color=chartreuse>unknown</color>"},
        {"<color=red><color=#12>bad</color></color>", R + "<color=#12>bad</color>" + Off},
        {"<color=red <b>bold</b> <size=3> a<b", "<color=red <b>bold</b> <size=3> a<b"},
        {"<color=>empty</color> <color>none</color>", "<color=>empty</color> <color>none</color>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToTerminalColors(c.message), c.shown) << c.message;
}

} // namespace
} // namespace Veltra
