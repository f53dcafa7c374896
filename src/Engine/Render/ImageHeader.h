#pragma once

#include "Engine/Base/Math.h"

#include <string_view>

namespace Veltra {

/// What an image file says about itself. Reading it first lets a huge picture be refused before any memory is spent.
struct ImageHeader {
    enum class FileKind { Png, Jpeg, Svg };

    FileKind Kind = FileKind::Png;
    /// In the file's own units, as is the border.
    Vector2 Size;
    Vector4 Border;
    /// The pixels to draw for each unit.
    float Scale = 1;

    /// Throws `FormatError` for a file of another kind, and for one that is visibly damaged or cut short.
    static ImageHeader Read(std::string_view bytes);
};

} // namespace Veltra
