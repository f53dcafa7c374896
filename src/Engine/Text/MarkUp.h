#pragma once

#include "Engine/Render/Color32.h"
#include "Engine/Text/TextStyle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Veltra {

/// Font sizes, from a label or from a tag, are kept within 1 and this.
constexpr int MaxFontSize = 500;

/// Which tags a text may hold.
enum class MarkUpTags {
    None,
    /// `<b>`, `<i>`, `<size=40>` and `<color=#RRGGBB>` (also #RGB, #RGBA, #RRGGBBAA and the common colour names).
    Styles,
    /// Those, and `<link="id">`.
    StylesAndLinks,
};

/// One character that is left when the tags are taken out, with what the tags around it say.
struct StyledCharacter {
    char32_t Code = 0;
    /// 0 outside every size tag.
    int16_t Size = 0;
    bool Bold = false;
    bool Italic = false;
    bool HasTint = false;
    Color32 Tint{};
};

/// The characters `[Start, End)` of a link.
struct TextLink {
    std::string Id;
    int Start = 0;
    int End = 0;
};

struct StyledText {
    std::vector<StyledCharacter> Characters;
    std::vector<TextLink> Links;
};

/// Splits UTF-8 text into characters and applies its tags, in linear time. Any input is accepted: a tag left open
/// lasts to the end, a closing tag that closes nothing is dropped, whatever else stands in angle brackets is ordinary
/// text, and a byte that is not UTF-8 becomes the replacement character.
StyledText ParseMarkUp(std::string_view text, MarkUpTags tags);

} // namespace Veltra
