/*
 * Reads a font file through FreeType, measures its characters and draws them as coverage or
 * distance images. `Open` checks the file's size before FreeType parses it. Measures come from
 * unscaled font units, while drawing sets a pixel size, changes the outline for bold and italic,
 * and renders into the face's single glyph slot. Each image is copied out of that slot before the
 * next character overwrites it.
 */
#include "Engine/Text/Typeface.h"

#include "Engine/Base/Errors.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <unordered_map>

namespace Veltra {
namespace {

constexpr std::uintmax_t MaxFileBytes = 64 << 20;
/// A damaged outline can claim any extent; no sound one is this many font sizes across.
constexpr int MaxGlyphExtent = 4;
/// Bold and italic are made from the regular shapes: thickened by this part of the font size, and sheared.
constexpr float BoldThickening = 0.04f;
// In 16.16 fixed point, 0x10000 is 1 and 0x3600 is about 0.21. A point 100 above the baseline
// moves 21 to the right, and one on the baseline stays.
constexpr FT_Matrix ItalicShear{0x10000, 0x3600, 0, 0x10000};
// FreeType measures scaled outlines in 64ths of a pixel.
constexpr int SubpixelSteps = 64;

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

/// With a clear border, into which the edge of a glyph fades when its quad does not lie on whole pixels.
GlyphImage copyImage(const FT_GlyphSlotRec& slot)
{
    constexpr int Border = 1;
    const FT_Bitmap& bitmap = slot.bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // A bitmap of 10 by 12 becomes an image of 12 by 14 whose corner lies one pixel further left
    // and up, so the glyph itself stays in place. `resize` fills the border with zeros.
    GlyphImage image{slot.bitmap_left - Border, slot.bitmap_top + Border, width + 2 * Border, height + 2 * Border};
    image.Pixels.resize(static_cast<size_t>(image.Width) * image.Height);
    // Source rows are `pitch` bytes apart, which need not equal the width.
    for (int y = 0; y < height; ++y)
        std::copy_n(bitmap.buffer + y * bitmap.pitch, width, &image.Pixels[(y + Border) * image.Width + Border]);
    return image;
}

class FileTypeface final : public Typeface {
public:
    FileTypeface(const std::filesystem::path& file, Substitutes substitutes) : _substitutes(std::move(substitutes))
    {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            throw IoError("FreeType could not be started");
        // Owned from here on, so the exceptions below still release it.
        _library.reset(library);
        // "bsdf" is FreeType's renderer from bitmaps to distance fields, the one that
        // `DrawDistances` reaches.
        FT_Property_Set(library, "bsdf", "spread", &DistanceSpread);

        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) == 0)
            _face.reset(face);
        // `_face` is tested first because `face` is null after a failed open. The later tests keep
        // `inFontSizes` from dividing by zero and the line height above zero.
        if (!_face || !FT_IS_SCALABLE(face) || face->units_per_EM == 0 || face->ascender <= face->descender)
            throw IoError("'" + file.filename().string() + "' is not a usable font file");
    }

    float Ascent() const override { return inFontSizes(_face->ascender); }

    float LineHeight() const override { return inFontSizes(_face->ascender - _face->descender); }

    float Advance(char32_t code, FontStyle style) override
    {
        const FT_UInt glyph = glyphOf(code);
        // The cache holds regular advances by glyph, so characters that share a glyph share an
        // entry. A failed query stays in it as 0 and is not repeated.
        const auto [entry, isNew] = _advances.try_emplace(glyph, 0.0f);
        if (FT_Fixed units = 0; isNew && FT_Get_Advance(_face.get(), glyph, FT_LOAD_NO_SCALE, &units) == 0)
            entry->second = inFontSizes(units);
        // An advance of 0.6 becomes 0.64 in bold. One of 0 stays 0, so a mark that does not move
        // the pen still does not.
        const bool isThickened = IsBold(style) && entry->second > 0;
        return entry->second + (isThickened ? BoldThickening : 0);
    }

    GlyphImage DrawCoverage(char32_t code, FontStyle style, int pixelSize) override
    {
        return renderCoverage(code, style, pixelSize) ? copyImage(*_face->glyph) : GlyphImage{};
    }

    GlyphImage DrawDistances(char32_t code, FontStyle style, int pixelSize) override
    {
        // Distances are taken from the coverage: those taken from the outline go wrong where strokes overlap.
        const bool isDrawn =
            renderCoverage(code, style, pixelSize) && FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_SDF) == 0;
        return isDrawn ? copyImage(*_face->glyph) : GlyphImage{};
    }

private:
    float inFontSizes(FT_Long units) const
    {
        return static_cast<float>(units) / static_cast<float>(_face->units_per_EM);
    }

    /// Glyph 0, the answer when the replacement character is missing too, is every font's own mark for "missing".
    FT_UInt glyphOf(char32_t code) const
    {
        // Applied once, not followed further: with a to b and b to c, a is drawn as b.
        if (const auto substitute = _substitutes.find(code); substitute != _substitutes.end())
            code = substitute->second;
        const FT_UInt glyph = FT_Get_Char_Index(_face.get(), code);
        return glyph != 0 ? glyph : FT_Get_Char_Index(_face.get(), U'\uFFFD');
    }

    bool renderCoverage(char32_t code, FontStyle style, int pixelSize)
    {
        FT_Face face = _face.get();
        // A width of 0 means the same as the height. Embedded bitmaps are skipped because the
        // steps below need an outline, and hinting because it would fit the shape to the pixel
        // grid while advances stay unrounded.
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
            FT_Load_Glyph(face, glyphOf(code), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return false;

        FT_Outline* outline = &face->glyph->outline;
        const FT_Pos size = FT_Pos{pixelSize} * SubpixelSteps;
        // At 32 pixels the size is 2048 steps, and 4% of it is 81 steps, about 1.3 pixels.
        if (IsBold(style))
            FT_Outline_Embolden(outline, static_cast<FT_Pos>(static_cast<float>(size) * BoldThickening));
        if (IsItalic(style))
            FT_Outline_Transform(outline, &ItalicShear);

        // Measured after thickening and shearing, and before rendering, so that an oversized
        // outline never gets a bitmap. At 32 pixels the limit is 128 pixels. An extent of 0, as
        // for a space, also returns false and ends as an empty image.
        FT_BBox box{};
        FT_Outline_Get_CBox(outline, &box);
        const FT_Pos extent = std::max(box.xMax - box.xMin, box.yMax - box.yMin);
        return extent > 0 && extent <= size * MaxGlyphExtent &&
               FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0;
    }

    // Declared before `_face` so that it is destroyed after it: a face must be released while its
    // library still exists.
    std::unique_ptr<FT_LibraryRec_, FreeWith<FT_Done_FreeType>> _library;
    std::unique_ptr<FT_FaceRec, FreeWith<FT_Done_Face>> _face;
    std::unordered_map<FT_UInt, float> _advances;
    Substitutes _substitutes;
};

} // namespace

std::unique_ptr<Typeface> Typeface::Open(const std::filesystem::path& file, Substitutes substitutes)
{
    // With an error code, a missing file ends in an `IoError` and not in the filesystem library's
    // own exception.
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error)
        throw IoError("the font file '" + file.filename().string() + "' cannot be read: " + error.message());
    if (bytes > MaxFileBytes)
        throw IoError("the font file '" + file.filename().string() + "' is too large");
    return std::make_unique<FileTypeface>(file, std::move(substitutes));
}

} // namespace Veltra
