#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Veltra::Core::UI {

struct InlineImageElement {
    std::string SpriteName;
    /// The height, in label units.
    int32_t Size = 0;
    /// 0 for a still image.
    int32_t AnimFps = 0;
    /// Empty for an image that ignores presses.
    std::string ClickId;
    int32_t TokenIndex = 0;
};

/// An image, or the text between two images.
struct SegmentToken {
    bool IsImage = false;
    std::string Text;
    /// Among the elements.
    int32_t ImageIndex = -1;
};

struct InlineContent {
    std::vector<SegmentToken> Tokens;
    std::vector<InlineImageElement> Elements;
};

/// Splits a text at each `<img=coin size=40 anim=10 click=shop/>`. The attributes are optional; an image without a
/// positive size gets `defaultSize`. A malformed tag stays in the text.
InlineContent ParseInlineImages(std::string_view text, int32_t defaultSize);

} // namespace Veltra::Core::UI
