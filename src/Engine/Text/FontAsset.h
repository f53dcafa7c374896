#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Content/Asset.h"
#include "Engine/Text/TextStyle.h"

#include <memory>

namespace Veltra {

class Texture;
class Typeface;
struct GlyphImage;

/// One character as a font draws it. All zero for a character without ink.
struct Glyph {
    /// The quad, in label units from the pen.
    Rect Area;
    Rect Uv;
    /// The label units that one pixel of the texture covers.
    float TexelSize = 0;
};

/// What `Font` and `SdfFont` share: a typeface, and a texture that takes in its glyphs as they are needed.
class FontAsset : public Asset {
public:
    /// Raised when a font's texture has grown or been emptied, after which the glyphs it gave earlier are wrong.
    /// Labels rebuild themselves on it.
    static DelegateList<const FontAsset&>& TextureRearranged();

    ~FontAsset() override;

    Typeface& Face() const { return *_face; }

    /// Another object after each rearrangement.
    const std::shared_ptr<Texture>& GetTexture();

    /// The character at `fontSize` units, for a screen on which a unit covers `pixelsPerUnit` pixels. A texture that is
    /// full at its largest size is emptied; if one frame needs more than it holds, the rest are left without ink.
    Glyph Request(char32_t code, FontStyle style, int fontSize, float pixelsPerUnit);

protected:
    struct Resolution {
        /// The font size in the texture.
        int PixelSize = 0;
        float TexelSize = 0;
    };

    /// Throws `ArgumentError` without a typeface.
    explicit FontAsset(std::unique_ptr<Typeface> face);

    virtual Resolution resolutionFor(float fontSize, float pixelsPerUnit) const = 0;
    virtual GlyphImage draw(char32_t code, FontStyle style, int pixelSize) = 0;

private:
    class Cache;

    std::unique_ptr<Typeface> _face;
    std::unique_ptr<Cache> _cache;
};

} // namespace Veltra
