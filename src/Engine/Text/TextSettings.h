#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Text/MarkUp.h"
#include "Engine/Text/TextStyle.h"

#include <memory>

namespace Veltra {

class FontAsset;

/// Everything besides the text itself that decides a layout. Lengths are in the units of the label.
struct TextSettings {
    std::shared_ptr<FontAsset> Font;
    int FontSize = 14;
    FontStyle Style = FontStyle::Normal;
    Color Tint{1, 1, 1, 1};
    /// The distance from one line to the next, in line heights.
    float LineSpacing = 1;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    HorizontalFit HorizontalOverflow = HorizontalFit::Wrap;
    VerticalFit VerticalOverflow = VerticalFit::Truncate;
    MarkUpTags Tags = MarkUpTags::Styles;
    /// Uses, in place of `FontSize`, the largest size from `MinSize` to `MaxSize` at which the whole text fits.
    bool BestFit = false;
    int MinSize = 10;
    int MaxSize = 40;
    /// The rectangle that the text is laid out in.
    Rect Area;
    /// How many screen pixels a unit covers. Glyphs are drawn for it and set on whole pixels; lines never depend on it.
    float PixelsPerUnit = 1;
};

} // namespace Veltra
