#pragma once

#include "Engine/Text/Typeface.h"

#include <memory>
#include <optional>

namespace Veltra {

class Texture;

/// Packs glyph pictures into rows of one alpha texture, with a clear pixel around each. The corner pixel (0, 0) stays
/// clear too, so a quad whose texture coordinates are all zero draws nothing.
class GlyphAtlas {
public:
    static constexpr int FirstSide = 256;
    static constexpr int MaxSide = 4096;

    /// The bottom left pixel of a picture.
    struct Place {
        int X = 0;
        int Y = 0;
    };

    GlyphAtlas();

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

    /// None when there is no room.
    std::optional<Place> Add(const GlyphImage& image);

    /// Replaces the texture by one of twice the side, with every picture on the same pixels. False at `MaxSide`.
    bool Grow();

private:
    struct Row {
        int Y = 0;
        int Height = 0;
        int UsedWidth = 0;
    };

    std::optional<Place> reserve(int width, int height);

    std::shared_ptr<Texture> _texture;
    std::vector<Row> _rows;
};

} // namespace Veltra
