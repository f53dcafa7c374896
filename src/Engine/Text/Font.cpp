#include "Engine/Text/Font.h"

#include "Engine/Base/RunState.h"
#include "Engine/Text/FontFile.h"

namespace Veltra {
namespace {

/// Smaller glyphs are drawn at twice their size, which lets them stand on half pixels and keeps their spacing even.
constexpr float OversampledBelow = 32;
/// Larger glyphs are stretched, or a few would fill the texture.
constexpr float MaxPixelSize = 256;

struct DefaultFont {
    std::shared_ptr<Font> Value = std::make_shared<Font>(FontFile::Open(FontFile::DefaultName));
};
RunState<DefaultFont> defaultFont;

const auto& reader = AssetReader::Add<Font>(
    {".font.json"}, [](const AssetFile& file) { return std::make_shared<Font>(FontFile::OpenNamedIn(file)); });

} // namespace

Font::Font(std::unique_ptr<Typeface> face) : FontAsset(std::move(face)) {}

const std::shared_ptr<Font>& Font::Default()
{
    return defaultFont->Value;
}

FontAsset::Resolution Font::resolutionFor(float fontSize, float pixelsPerUnit) const
{
    const float texelsPerUnit = fontSize * pixelsPerUnit < OversampledBelow ? pixelsPerUnit * 2 : pixelsPerUnit;
    const float wanted = std::round(fontSize * texelsPerUnit);
    const float pixelSize = std::clamp(wanted, 1.0f, MaxPixelSize);
    // The size is rounded, not the texel: texels that line up with the screen's pixels are what looks crisp.
    return {static_cast<int>(pixelSize), pixelSize == wanted ? 1 / texelsPerUnit : fontSize / pixelSize};
}

GlyphImage Font::draw(char32_t code, FontStyle style, int pixelSize)
{
    return Face().DrawCoverage(code, style, pixelSize);
}

} // namespace Veltra
