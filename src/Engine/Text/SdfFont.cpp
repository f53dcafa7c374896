/*
 * Provides glyphs as distance fields drawn at one fixed size, whatever size is asked for. The base
 * class caches them, so a character and style take one place in the texture for all font sizes.
 */
#include "Engine/Text/SdfFont.h"

#include "Engine/Base/RunState.h"
#include "Engine/Text/FontFile.h"

namespace Veltra {
namespace {

/// Enough to keep the strokes of a dense ideograph apart.
constexpr int FieldPixelSize = 64;

struct DefaultFont {
    std::shared_ptr<SdfFont> Value = std::make_shared<SdfFont>(FontFile::Open(FontFile::DefaultName));
};
RunState<DefaultFont> defaultFont;

// Registered while statics are initialized, before any asset can be loaded from `main`.
const auto& reader = AssetReader::Add<SdfFont>(
    {".sdf.json"}, [](const AssetFile& file) { return std::make_shared<SdfFont>(FontFile::OpenNamedIn(file)); });

} // namespace

SdfFont::SdfFont(std::unique_ptr<Typeface> face) : FontAsset(std::move(face)) {}

const std::shared_ptr<SdfFont>& SdfFont::Default()
{
    return defaultFont->Value;
}

FontAsset::Resolution SdfFont::resolutionFor(float fontSize, float /*pixelsPerUnit*/) const
{
    // Only the scale follows the font size: at 32 units a texel covers 0.5 units, at 128 it covers
    // 2.
    return {FieldPixelSize, fontSize / FieldPixelSize};
}

GlyphImage SdfFont::draw(char32_t code, FontStyle style, int pixelSize)
{
    return Face().DrawDistances(code, style, pixelSize);
}

} // namespace Veltra
