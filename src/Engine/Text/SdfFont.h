#pragma once

#include "Engine/Text/FontAsset.h"

namespace Veltra {

/// The font of an `SdfLabel`. Each glyph is kept once, as a signed distance field, and is sharp at every size.
/// Loads from an ".sdf.json" file; see "Engine/Text/FontFile.h".
class SdfFont final : public FontAsset {
public:
    explicit SdfFont(std::unique_ptr<Typeface> face);

    /// What distance-field labels without a font of their own use.
    static const std::shared_ptr<SdfFont>& Default();

private:
    Resolution resolutionFor(float fontSize, float pixelsPerUnit) const override;
    GlyphImage draw(char32_t code, FontStyle style, int pixelSize) override;
};

} // namespace Veltra
