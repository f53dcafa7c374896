/*
 * Finds the root tag by plain text search, with no XML parser, and reads its size, border and
 * scale from the attributes. Missing attributes fall back to defaults, while malformed ones throw.
 */
#include "Engine/Render/SvgHeader.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Strings.h"

#include <cctype>

namespace Veltra {
namespace {

constexpr size_t None = std::string_view::npos;
constexpr const char* CutShort = "the file is cut short";

/// The value of the attribute; empty when the tag has none of that name.
std::string_view attributeOf(std::string_view tag, std::string_view name)
{
    for (size_t at = tag.find(name); at != None; at = tag.find(name, at + 1)) {
        const std::string_view rest = Strings::TrimStart(tag.substr(at + name.size()), " ");
        // The name must follow a space and precede an equals sign, so "width" is not found within
        // "stroke-width". The tag starts with "<svg", so there is always a character before the
        // match.
        if (!std::isspace(static_cast<uint8_t>(tag[at - 1])) || !rest.starts_with('='))
            continue;
        const std::string_view quoted = Strings::TrimStart(rest, "= ");
        if (!quoted.empty())
            return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
    }
    return {};
}

/// The attribute's `count` numbers, or `absent`.
Vector4 numbersOf(std::string_view tag, std::string_view name, size_t count, Vector4 absent = {})
{
    // Commas and spaces both separate, even together: "0, 0 24 24" gives four words.
    const auto words =
        Strings::Split(Strings::Replace(attributeOf(tag, name), ",", " "), ' ', Strings::EmptyParts::Drop);
    if (words.empty())
        return absent;

    Vector4 numbers;
    for (size_t i = 0; i < count; ++i) {
        const auto number =
            words.size() == count ? Strings::Parse<float>(Strings::TrimEnd(words[i], "px")) : std::nullopt;
        if (!number || !std::isfinite(*number))
            throw FormatError(Format("its {0} must be {1} plain number(s)", name, count));
        numbers[static_cast<int>(i)] = *number;
    }
    return numbers;
}

} // namespace

bool SvgHeader::IsSvg(std::string_view bytes)
{
    return bytes.find("<svg") != None;
}

SvgHeader SvgHeader::Read(std::string_view bytes)
{
    if (!IsSvg(bytes))
        throw FormatError("it is not an SVG file");
    bytes = bytes.substr(bytes.find("<svg"));
    if (bytes.find("</svg>") == None)
        throw FormatError(CutShort);
    // Ends at the first bracket, to keep out the attributes of inner elements. The closing tag
    // found above guarantees that there is one.
    const std::string_view root = bytes.substr(0, bytes.find('>'));
    const Vector4 viewBox = numbersOf(root, "viewBox", 4);
    return {
        .Size = {numbersOf(root, "width", 1, Vector4(viewBox.z)).x, numbersOf(root, "height", 1, Vector4(viewBox.w)).x},
        .Border = numbersOf(root, "data-border", 4),
        .Scale = numbersOf(root, "data-scale", 1, Vector4(1)).x};
}

} // namespace Veltra
