/*
 * Converts between UTF-8, UTF-16 and code points and classifies characters, with utf8proc doing
 * the decoding and the character tables. Next is the one decoder of UTF-8 and Append the one
 * encoder; the conversions, counts and checks are loops around them. Because Next moves forward by
 * at least one byte even on malformed input, those loops end, and they agree on how many code
 * points a damaged text has.
 */
#include "Engine/Base/Utf.h"

#include <utf8proc.h>

namespace Veltra::Utf {
namespace {

constexpr char32_t FirstBeyondBasicPlane = 0x10000;
constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t SurrogateMask = 0x3FF;

// Each surrogate range spans 0x400 values, so clearing the low ten bits leaves the first value of
// the range.
bool isSurrogate(char32_t unit, char32_t first)
{
    return (unit & ~SurrogateMask) == first;
}

// Surrogates and values above 0x10FFFF become Replacement, so utf8proc is handed valid code points
// only.
utf8proc_int32_t checked(char32_t codePoint)
{
    const auto value = static_cast<utf8proc_int32_t>(codePoint);
    return utf8proc_codepoint_valid(value) ? value : static_cast<utf8proc_int32_t>(Replacement);
}

} // namespace

char32_t Next(std::string_view text, size_t& offset)
{
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                                         static_cast<utf8proc_ssize_t>(text.size() - offset), &codePoint);
    // A failed decode gives up one byte, not the whole sequence, so that what follows is tried
    // afresh: the bytes C3 28 read as Replacement and then "(".
    if (length <= 0) {
        ++offset;
        return Replacement;
    }
    offset += static_cast<size_t>(length);
    return static_cast<char32_t>(codePoint);
}

void Append(std::string& text, char32_t codePoint)
{
    // Four bytes hold the longest UTF-8 sequence.
    utf8proc_uint8_t bytes[4];
    const auto length = utf8proc_encode_char(checked(codePoint), bytes);
    text.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
}

std::u32string ToCodePoints(std::string_view text)
{
    std::u32string codePoints;
    for (size_t offset = 0; offset < text.size();)
        codePoints += Next(text, offset);
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints)
{
    std::string text;
    for (const char32_t codePoint : codePoints)
        Append(text, codePoint);
    return text;
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    for (size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = Next(text, offset);
        if (codePoint < FirstBeyondBasicPlane) {
            units += static_cast<char16_t>(codePoint);
            continue;
        }
        // The 20 bits left after the subtraction are split in two halves: U+1F600 gives beyond
        // 0xF600, so the units are 0xD83D and 0xDE00.
        const char32_t beyond = codePoint - FirstBeyondBasicPlane;
        units += static_cast<char16_t>(FirstHighSurrogate + (beyond >> 10));
        units += static_cast<char16_t>(FirstLowSurrogate + (beyond & SurrogateMask));
    }
    return units;
}

std::string FromUtf16(std::u16string_view units)
{
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        // The bounds test must come before units[i + 1] is looked at. A surrogate without its
        // partner falls through to Append, which writes Replacement; a matched pair also moves i
        // past its second half.
        if (isSurrogate(codePoint, FirstHighSurrogate) && i + 1 < units.size() &&
            isSurrogate(units[i + 1], FirstLowSurrogate))
            codePoint = FirstBeyondBasicPlane + ((codePoint & SurrogateMask) << 10) + (units[++i] & SurrogateMask);
        Append(text, codePoint);
    }
    return text;
}

size_t CodePointCount(std::string_view text)
{
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count)
        Next(text, offset);
    return count;
}

size_t Utf16Length(std::string_view text)
{
    size_t length = 0;
    for (size_t offset = 0; offset < text.size();)
        length += Next(text, offset) < FirstBeyondBasicPlane ? 1 : 2;
    return length;
}

std::string_view Prefix(std::string_view text, size_t count)
{
    // The cut falls between code points, never inside one, and a malformed byte counts as one. The
    // result is a view into the caller's text.
    size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count)
        Next(text, offset);
    return text.substr(0, offset);
}

bool IsValid(std::string_view bytes)
{
    for (size_t offset = 0; offset < bytes.size();) {
        const size_t start = offset;
        // A replacement character that really stands in the text is three bytes long.
        if (Next(bytes, offset) == Replacement && offset - start == 1)
            return false;
    }
    return true;
}

std::string Repair(std::string_view bytes)
{
    // Well-formed text is copied unchanged. Otherwise the text is decoded and encoded again, so it
    // can grow: each bad byte becomes the three bytes of Replacement.
    return IsValid(bytes) ? std::string(bytes) : FromCodePoints(ToCodePoints(bytes));
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

bool IsWhiteSpace(char32_t codePoint)
{
    // These control characters belong to the category Cc in Unicode, so the separator test below
    // would miss them.
    if ((codePoint >= '\t' && codePoint <= '\r') || codePoint == 0x85)
        return true;
    const auto category = utf8proc_category(checked(codePoint));
    // Relies on utf8proc numbering the space, line and paragraph separators consecutively.
    return category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
}

bool IsLetter(char32_t codePoint)
{
    const auto category = utf8proc_category(checked(codePoint));
    // The range runs over the upper, lower, title case, modifier and other letters, which utf8proc
    // numbers consecutively.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsDigit(char32_t codePoint)
{
    return utf8proc_category(checked(codePoint)) == UTF8PROC_CATEGORY_ND;
}

char32_t ToLower(char32_t codePoint)
{
    // Maps one code point to one code point; a character without a lower case form comes back as
    // it is.
    return static_cast<char32_t>(utf8proc_tolower(checked(codePoint)));
}

char32_t ToUpper(char32_t codePoint)
{
    return static_cast<char32_t>(utf8proc_toupper(checked(codePoint)));
}

} // namespace Veltra::Utf
