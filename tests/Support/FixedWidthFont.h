#pragma once

#include "Engine/Text/Font.h"
#include "Engine/Text/Typeface.h"

namespace Veltra {

/// Measures that a test can work out by hand. A line is one font size high, with its baseline at the bottom. ASCII
/// characters are half a font size wide and all others a whole one, and each glyph is a solid block that fills its
/// cell.
class FixedWidthTypeface final : public Typeface {
public:
    float Ascent() const override { return 1; }
    float LineHeight() const override { return 1; }
    float Advance(char32_t code, FontStyle /*style*/) override { return code < 0x80 ? 0.5f : 1; }

    GlyphImage DrawCoverage(char32_t code, FontStyle style, int pixelSize) override
    {
        const int width = static_cast<int>(Advance(code, style) * static_cast<float>(pixelSize));
        return {0, pixelSize, width, pixelSize, std::vector<uint8_t>(static_cast<size_t>(width) * pixelSize, 255)};
    }

    GlyphImage DrawDistances(char32_t code, FontStyle style, int pixelSize) override
    {
        return DrawCoverage(code, style, pixelSize);
    }
};

/// `FontType` may also be `SdfFont`.
template <class FontType = Font>
std::shared_ptr<FontType> FixedWidthFont()
{
    return std::make_shared<FontType>(std::make_unique<FixedWidthTypeface>());
}

} // namespace Veltra
