#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Everyday operations on UTF-8 text. None depends on the locale. A view that one of them returns
/// points into its argument.
namespace Veltra::Strings {

/// Without the Unicode white space at its ends.
std::string_view Trim(std::string_view text);
/// Without any of the ASCII `characters` at its ends.
std::string_view Trim(std::string_view text, std::string_view characters);
std::string_view TrimStart(std::string_view text, std::string_view characters);
std::string_view TrimEnd(std::string_view text, std::string_view characters);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

enum class EmptyParts { Keep, Drop };

/// The parts between the separators. With `Keep`, an empty text has one empty part.
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts emptyParts = EmptyParts::Keep);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
/// Replaces every occurrence, from left to right. An empty `from` matches nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// Reads a decimal number with an optional sign and optional white space around it. Answers none
/// when anything else stands in the text or the number does not fit `T`, which is a 32-bit or
/// 64-bit integer, `float` or `double`.
template <class T>
std::optional<T> Parse(std::string_view text);

/// Escapes every byte but ASCII letters, digits and `-._~` as `%XX`.
std::string PercentEncode(std::string_view text);

} // namespace Veltra::Strings
