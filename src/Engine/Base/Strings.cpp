/*
 * Handles UTF-8 text on two levels. White space and letter case are judged by code point, stepping
 * through the text with `Utf::Next`, which moves the offset on by itself. Searching, splitting,
 * replacing and percent-encoding work on plain bytes. The comparisons that ignore case make
 * upper-case copies of both sides and compare those exactly, so each call allocates.
 */
#include "Engine/Base/Strings.h"

#include "Engine/Base/Utf.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Veltra::Strings {
namespace {

std::string mapped(std::string_view text, char32_t (*map)(char32_t))
{
    std::string result;
    // Only a first guess: a mapped character may take more or fewer bytes than the one it
    // replaces.
    result.reserve(text.size());
    for (size_t offset = 0; offset < text.size();)
        Utf::Append(result, map(Utf::Next(text, offset)));
    return result;
}

bool isUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string_view Trim(std::string_view text)
{
    // Both start at the end, so a text of nothing but white space gives an empty view. For two
    // spaces, `a b` and a space, `begin` stops at 2 and `end` at 5.
    size_t begin = text.size();
    size_t end = text.size();
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        if (Utf::IsWhiteSpace(Utf::Next(text, offset)))
            continue;
        begin = std::min(begin, start);
        end = offset;
    }
    return text.substr(begin, end - begin);
}

std::string_view Trim(std::string_view text, std::string_view characters)
{
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters)
{
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters)
{
    const size_t last = text.find_last_not_of(characters);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

bool IsBlank(std::string_view text)
{
    for (size_t offset = 0; offset < text.size();) {
        if (!Utf::IsWhiteSpace(Utf::Next(text, offset)))
            return false;
    }
    return true;
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts emptyParts)
{
    std::vector<std::string> parts;
    // `<=` lets a separator at the very end yield a last empty part: `a,` gives `a`, then `begin`
    // is 2, the size, and an empty part follows.
    for (size_t begin = 0; begin <= text.size();) {
        const size_t end = std::min(text.find(separator, begin), text.size());
        if (end > begin || emptyParts == EmptyParts::Keep)
            parts.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += separator;
        text += parts[i];
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty `from` would be found at 0 for ever, and the loop below would never end.
    if (from.empty())
        return std::string(text);
    std::string result;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        // The search goes on behind the match, so inserted text is never searched again: `aa` to
        // `a` turns `aaa` into `aa`.
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text)
{
    return mapped(text, Utf::ToLower);
}

std::string ToUpper(std::string_view text)
{
    return mapped(text, Utf::ToUpper);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right)
{
    // Case is mapped one code point to one, so texts with different numbers of characters never
    // match.
    return ToUpper(left) == ToUpper(right);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    return ToUpper(text).starts_with(ToUpper(prefix));
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix)
{
    return ToUpper(text).ends_with(ToUpper(suffix));
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part)
{
    return Contains(ToUpper(text), ToUpper(part));
}

template <class T>
std::optional<T> Parse(std::string_view text)
{
    text = Trim(text);
    // `from_chars` takes a minus but no plus. The plus of `+-5` stays, so that it fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The second test refuses a number with something behind it, such as `12px`.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

// The template's body is visible only here, so another type needs a line of its own to link.
template std::optional<int32_t> Parse(std::string_view);
template std::optional<uint32_t> Parse(std::string_view);
template std::optional<int64_t> Parse(std::string_view);
template std::optional<uint64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

std::string PercentEncode(std::string_view text)
{
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Unsigned, because a `char` above 0x7F may be negative and would index outside `Digits`.
        // The byte 0xC3 becomes `%C3`.
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += {'%', Digits[byte >> 4], Digits[byte & 0xF]};
    }
    return encoded;
}

} // namespace Veltra::Strings
