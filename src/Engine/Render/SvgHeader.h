#pragma once

#include "Engine/Base/Math.h"

#include <string_view>

namespace Veltra {

/// What an SVG file says about itself, which the rasteriser is told: how large to draw it. Reading it first lets a
/// huge picture be refused before any memory is spent.
struct SvgHeader {
    /// In the file's own units, as is the border.
    Vector2 Size;
    Vector4 Border;
    /// The pixels to draw for each unit.
    float Scale = 1;

    /// Whether the bytes hold an SVG root element at all.
    static bool IsSvg(std::string_view bytes);

    /// Throws `FormatError` for a file of another kind, and for one that is visibly damaged or cut short.
    static SvgHeader Read(std::string_view bytes);
};

} // namespace Veltra
