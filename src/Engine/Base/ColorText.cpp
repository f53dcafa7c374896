/*
 * Turns colour text into channels from 0 to 1. A name is first replaced by its hex form, so both
 * kinds go through the same parser.
 */
#include "Engine/Base/ColorText.h"

#include "Engine/Base/Strings.h"

#include <charconv>
#include <cstdint>

namespace Veltra {
namespace {

struct NamedColor {
    std::string_view Name;
    std::string_view Hex;
};

constexpr NamedColor NamedColors[] = {
    {"black", "#000000"},  {"blue", "#0000FF"}, {"brown", "#A52A2A"},  {"cyan", "#00FFFF"},    {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"}, {"lime", "#00FF00"},   {"magenta", "#FF00FF"}, {"orange", "#FFA500"},
    {"purple", "#800080"}, {"red", "#FF0000"},  {"silver", "#C0C0C0"}, {"white", "#FFFFFF"},   {"yellow", "#FFFF00"},
};

std::optional<Color> parseHexDigits(std::string_view digits)
{
    // These lengths also keep the index below within the four channels.
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    const size_t width = digits.size() < 6 ? 1 : 2;
    // Alpha starts opaque for the forms that leave it out.
    uint8_t channels[] = {0, 0, 0, 255};
    for (size_t i = 0; i < digits.size() / width; ++i) {
        const std::string_view channel = digits.substr(i * width, width);
        // Parsing stops at the first character that is no hex digit, so "1G" is refused.
        if (std::from_chars(channel.begin(), channel.end(), channels[i], 16).ptr != channel.end())
            return std::nullopt;
        // A single digit counts as doubled: F is 15 * 17 = 255, the same as FF.
        if (width == 1)
            channels[i] *= 0x11;
    }
    return Color{channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
}

} // namespace

std::optional<Color> ParseColor(std::string_view text)
{
    for (const NamedColor& named : NamedColors)
        if (Strings::EqualsIgnoreCase(text, named.Name))
            text = named.Hex;
    return text.starts_with('#') ? parseHexDigits(text.substr(1)) : std::nullopt;
}

} // namespace Veltra
