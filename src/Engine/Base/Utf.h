#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Conversions between UTF-8, UTF-16 and code points. None of them fails: each byte that is not
/// part of a well-formed sequence, and each lone surrogate, reads as `Replacement`.
namespace Veltra::Utf {

inline constexpr char32_t Replacement = 0xFFFD;
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Reads the code point at byte `offset`, which must lie inside `text`, and moves `offset` past it.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t codePoint);

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

size_t CodePointCount(std::string_view text);
/// The length in UTF-16 units: a character beyond the basic plane counts twice.
size_t Utf16Length(std::string_view text);
/// The first `count` code points, or all of a shorter text.
std::string_view Prefix(std::string_view text, size_t count);

bool IsValid(std::string_view bytes);
/// `bytes` as well-formed text.
std::string Repair(std::string_view bytes);
std::string_view WithoutByteOrderMark(std::string_view text);

/// The space, line and paragraph separators, tab to carriage return, and U+0085.
bool IsWhiteSpace(char32_t codePoint);
bool IsLetter(char32_t codePoint);
/// A decimal digit of any script.
bool IsDigit(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
char32_t ToUpper(char32_t codePoint);

} // namespace Veltra::Utf
