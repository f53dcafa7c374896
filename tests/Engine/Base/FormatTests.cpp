/*
 * Checks how values become text, alone through ToText and inside patterns through Format. The
 * cases pin the choices that are easy to change by accident: exponents, rounding, padding and what
 * an empty value writes. Malformed patterns must throw FormatError.
 */
#include "Engine/Base/Format.h"

#include "Engine/Base/DateTime.h"
#include "Engine/Base/Math.h"

#include <gtest/gtest.h>

#include <limits>

namespace Veltra {
namespace {

enum class Suit { Hearts, Spades };
VELTRA_ENUM(Suit, Hearts, Spades)

struct Nameless {};

TEST(Format, WritesEachKindOfValue)
{
    // An enum value without a name falls back to its number. An empty optional and a null string
    // write nothing, while a filled pointer writes the value it points to.
    const std::pair<std::string, const char*> cases[] = {
        {ToText(true), "True"},
        {ToText(Suit::Spades), "Spades"},
        {ToText(static_cast<Suit>(7)), "7"},
        {ToText(uint8_t{200}), "200"},
        {ToText(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {ToText(0.1f), "0.1"},
        {ToText(100000.0), "100000"},
        {ToText(1e15), "1E+15"},
        {ToText(0.00001), "1E-05"},
        {ToText(-std::numeric_limits<float>::infinity()), "-Infinity"},
        {ToText(Vector2(1, 2.5f)), "(1.00, 2.50)"},
        {ToText(std::optional<int>()), ""},
        {ToText(std::make_shared<int>(4)), "4"},
        {ToText(static_cast<const char*>(nullptr)), ""},
        {ToText(FormatError("bad")), "FormatError: bad"},
        {ToText(Nameless()), "Nameless"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Format, FillsPlaceholdersWithWidthsAndStyles)
{
    const DateTime noon({2024, 3, 5, 12, 8, 9, 50});
    // Width counts characters, not bytes, so 金币 gets two spaces to fill 4, and a width of 1 does
    // not cut it. Halves round away from zero: 2.5 gives 3 and -999.5 gives -1,000. 1.005 rounds
    // by its decimal form to 1.01, and -0.001 loses its sign once it rounds to zero.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}{0}{1} {{{0}}}", "a", 'b'), "bab {a}"},
        {Format("[{0,-4}|{0,4}|{0,1}]", "金币"), "[金币  |  金币|金币]"},
        {Format("{0:F2} {1:F0} {2:F1} {3:F2}", 1.005, 2.5f, 99.96, -0.001), "1.01 3 100.0 0.00"},
        {Format("{0:N0} {1:N0} {2:N}", 1234567, -999.5, 123), "1,234,567 -1,000 123.00"},
        {Format("{0:D3} {1:X2} {2:00} {3:0.##} {4:#,0.0#}", -7, 10, 5, 1.5, 1234), "-007 0A 05 1.5 1,234.0"},
        {Format("{0:yyyy-MM-dd hh-mm-ss:fff} {0:yy H}", noon), "2024-03-05 12-08-09:050 24 12"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesMalformedPatterns)
{
    // The single argument is 1.5, so {1} refers to nothing and D2, which is for whole numbers,
    // does not fit.
    for (const char* pattern : {"{", "a}", "{0", "{}", "{1}", "{-1}", "{x}", "{0,}", "{0,99999999}", "{0:Q}", "{0:D2}"})
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
}

} // namespace
} // namespace Veltra
