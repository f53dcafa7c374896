#pragma once

/// What the layout needs to know about a character, whatever the font.
namespace Veltra::CharacterClass {

/// A space after which a line may end.
constexpr bool IsBreakingSpace(char32_t code)
{
    return code == U' ' || code == U'\t' || code == U'\u200B' || code == U'\u3000';
}

/// The spaces that French sets before "!" and inside numbers. Few fonts have a glyph for the narrow one.
constexpr bool IsNoBreakSpace(char32_t code)
{
    return code == U'\u00A0' || code == U'\u202F';
}

/// Control codes, joiners, direction marks, variation selectors and the byte order mark: no ink and no width.
constexpr bool IsInvisible(char32_t code)
{
    return (code < U' ' && code != U'\t') || (code >= 0x7F && code <= 0x9F) || code == 0xAD ||
           (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) || code == 0x2060 ||
           (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

constexpr bool HasInk(char32_t code)
{
    return !IsBreakingSpace(code) && !IsNoBreakSpace(code) && !IsInvisible(code);
}

/// Ideographs, kana and their full-width punctuation, which are written without spaces between words.
constexpr bool IsEastAsian(char32_t code)
{
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFFEF) ||
           (code >= 0x20000 && code <= 0x3FFFF);
}

/// Whether a wrapping line may end between the two characters.
constexpr bool MayBreakBetween(char32_t before, char32_t after)
{
    if (IsBreakingSpace(after) || IsNoBreakSpace(before) || IsNoBreakSpace(after))
        return false;
    const bool isAfterHyphen = before == U'-' && (after < U'0' || after > U'9');
    return IsBreakingSpace(before) || isAfterHyphen || IsEastAsian(before) || IsEastAsian(after);
}

} // namespace Veltra::CharacterClass
