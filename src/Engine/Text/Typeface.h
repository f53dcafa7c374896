#pragma once

#include "Engine/Text/TextStyle.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace Veltra {

/// The picture of one character. A character that leaves no ink has no pixels.
struct GlyphImage {
    /// The top left corner, in pixels right of the pen and above the baseline.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    /// One byte a pixel, top row first.
    std::vector<uint8_t> Pixels;
};

/// The shapes and measures of a font. Measures are fractions of the font size and are never rounded to pixels, so a
/// text wraps at the same places on every screen. A character that the typeface lacks is given a replacement.
class Typeface {
public:
    /// How far, in pixels, a distance field reaches on each side of the outline.
    static constexpr int DistanceSpread = 8;

    /// Characters that are drawn and measured as another one.
    using Substitutes = std::map<char32_t, char32_t>;

    /// Opens the first face of a TrueType or OpenType file. Throws `IoError` when it is missing, damaged or oversized.
    static std::unique_ptr<Typeface> Open(const std::filesystem::path& file, Substitutes substitutes = {});

    virtual ~Typeface() = default;

    /// From the top of a line down to its baseline.
    virtual float Ascent() const = 0;
    virtual float LineHeight() const = 0;
    /// How far the pen moves after the character.
    virtual float Advance(char32_t code, FontStyle style) = 0;

    /// Each pixel tells how much of it the character covers.
    virtual GlyphImage DrawCoverage(char32_t code, FontStyle style, int pixelSize) = 0;
    /// Each pixel tells its distance from the outline: 128 on it, more inside.
    virtual GlyphImage DrawDistances(char32_t code, FontStyle style, int pixelSize) = 0;
};

} // namespace Veltra
