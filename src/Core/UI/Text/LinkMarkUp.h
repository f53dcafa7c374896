#pragma once

#include "Engine/Base/Fields.h"
#include "Engine/Base/Math.h"

#include <string>
#include <vector>

namespace Veltra::Core::UI {

struct LinkInfo {
    std::string id;
    /// The link's characters are `[startIndex, endIndex)`, in code points of the text without any tags.
    int32_t startIndex = 0;
    int32_t endIndex = 0;
    /// On the screen, around all its characters. Zero until they have been laid out.
    Rect bounds;
    /// With its inner tags.
    std::string displayText;

    VELTRA_FIELDS(LinkInfo, (), id, startIndex, endIndex, bounds, displayText)
};

struct LinkedText {
    std::string Text;
    std::vector<LinkInfo> Links;
};

/// Replaces each `<link id="terms">display text</link>` by its display text. The tags match in either case and with
/// either quote; links do not nest, and one that is malformed stays as it is.
LinkedText ParseLinks(std::string_view text);

} // namespace Veltra::Core::UI
