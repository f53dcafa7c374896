#pragma once

#include "Engine/Text/FontAsset.h"

namespace Veltra {

/// The font of a `Label`. Its glyphs are drawn anew for each size that they have on the screen.
/// Loads from a ".font.json" file; see "Engine/Text/FontFile.h".
class Font final : public FontAsset {
public:
    explicit Font(std::unique_ptr<Typeface> face);

    /// What labels without a font of their own use. It covers Chinese and the Latin scripts.
    static const std::shared_ptr<Font>& Default();

private:
    Resolution resolutionFor(float fontSize, float pixelsPerUnit) const override;
    GlyphImage draw(char32_t code, FontStyle style, int pixelSize) override;
};

} // namespace Veltra
