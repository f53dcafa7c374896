#include "Engine/Render/ImageHeader.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Strings.h"

#include <cctype>

namespace Veltra {
namespace {

constexpr size_t None = std::string_view::npos;
constexpr const char* CutShort = "the file is cut short";

uint32_t bigEndianAt(std::string_view bytes, size_t offset, size_t length)
{
    if (offset + length > bytes.size())
        throw FormatError(CutShort);
    uint32_t value = 0;
    for (const char byte : bytes.substr(offset, length))
        value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

ImageHeader readPng(std::string_view bytes)
{
    // The decoder lets other chunks come first, whose bytes would pass for a harmless size.
    constexpr uint32_t HeaderChunk = 0x49484452; // "IHDR"
    constexpr uint32_t EndChunk = 0x49454E44;    // "IEND"
    if (bigEndianAt(bytes, 12, 4) != HeaderChunk)
        throw FormatError("it does not start with its header chunk");
    // The decoder finds a file cut short too, but also says so on standard error, where no log line belongs.
    for (size_t at = 8; bigEndianAt(bytes, at + 4, 4) != EndChunk;)
        at += 12 + static_cast<size_t>(bigEndianAt(bytes, at, 4));
    return {.Kind = ImageHeader::FileKind::Png, .Size = Vector2(bigEndianAt(bytes, 16, 4), bigEndianAt(bytes, 20, 4))};
}

bool startsJpegFrame(uint32_t marker)
{
    // The three exceptions are table markers that share the range.
    return marker >= 0xFFC0 && marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
}

ImageHeader readJpeg(std::string_view bytes)
{
    constexpr uint32_t Padding = 0xFFFF;
    size_t at = 2;
    for (uint32_t marker; !startsJpegFrame(marker = bigEndianAt(bytes, at, 2));)
        at += marker == Padding ? 1 : 2 + bigEndianAt(bytes, at + 2, 2);

    // The decoder would fill what is missing with grey and report success.
    if (bytes.find("\xFF\xD9", at) == None)
        throw FormatError(CutShort);
    return {.Kind = ImageHeader::FileKind::Jpeg,
            .Size = Vector2(bigEndianAt(bytes, at + 7, 2), bigEndianAt(bytes, at + 5, 2))};
}

/// The value of the attribute; empty when the tag has none of that name.
std::string_view attributeOf(std::string_view tag, std::string_view name)
{
    for (size_t at = tag.find(name); at != None; at = tag.find(name, at + 1)) {
        const std::string_view rest = Strings::TrimStart(tag.substr(at + name.size()), " ");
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

ImageHeader readSvg(std::string_view bytes)
{
    if (bytes.find("</svg>") == None)
        throw FormatError(CutShort);
    const std::string_view root = bytes.substr(0, bytes.find('>'));
    const Vector4 viewBox = numbersOf(root, "viewBox", 4);
    return {
        .Kind = ImageHeader::FileKind::Svg,
        .Size = {numbersOf(root, "width", 1, Vector4(viewBox.z)).x, numbersOf(root, "height", 1, Vector4(viewBox.w)).x},
        .Border = numbersOf(root, "data-border", 4),
        .Scale = numbersOf(root, "data-scale", 1, Vector4(1)).x};
}

} // namespace

ImageHeader ImageHeader::Read(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG"))
        return readPng(bytes);
    if (bytes.starts_with("\xFF\xD8"))
        return readJpeg(bytes);
    if (const size_t root = bytes.find("<svg"); root != None)
        return readSvg(bytes.substr(root));
    throw FormatError("it is not a PNG, JPEG or SVG file");
}

} // namespace Veltra
