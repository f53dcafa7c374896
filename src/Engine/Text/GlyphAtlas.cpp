/*
 * Places glyph pictures side by side in rows and copies their pixels into the texture. Rows are
 * only added, and growing leaves them where they are, so a place once given stays valid for the
 * life of the atlas.
 */
#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Render/Texture.h"

#include <algorithm>

namespace Veltra {
namespace {

constexpr int Gap = 1;
/// Row heights are multiples of this, so that glyphs of about the same height share rows.
constexpr int RowStep = 8;

} // namespace

GlyphAtlas::GlyphAtlas() : _texture(std::make_shared<Texture>(FirstSide, FirstSide, PixelFormat::Alpha)) {}

std::optional<GlyphAtlas::Place> GlyphAtlas::Add(const GlyphImage& image)
{
    const std::optional<Place> place = reserve(image.Width, image.Height);
    if (!place)
        return std::nullopt;
    const std::span<uint8_t> pixels = _texture->EditBytes();
    for (int row = 0; row < image.Height; ++row) {
        // The picture's first row is its top while places count from the bottom, so the rows are
        // written in reverse.
        const int y = place->Y + image.Height - 1 - row;
        std::copy_n(&image.Pixels[row * image.Width], image.Width, &pixels[y * _texture->Width() + place->X]);
    }
    return place;
}

bool GlyphAtlas::Grow()
{
    const int side = _texture->Width();
    if (side >= MaxSide)
        return false;
    auto larger = std::make_shared<Texture>(side * 2, side * 2, PixelFormat::Alpha);
    const std::span<uint8_t> pixels = larger->EditBytes();
    // The longer rows of the larger texture rule out a single copy of the whole.
    for (int y = 0; y < side; ++y)
        std::copy_n(&_texture->Bytes()[y * side], side, &pixels[y * larger->Width()]);
    _texture = std::move(larger);
    return true;
}

std::optional<GlyphAtlas::Place> GlyphAtlas::reserve(int width, int height)
{
    const int side = _texture->Width();
    // Rounds up with the gap included: heights 16 to 23 give 24, and 24 gives 32.
    const int rowHeight = (height + Gap + RowStep - 1) / RowStep * RowStep;
    // The height must match exactly; a taller row with room is passed over.
    const auto hasRoom = [&](const Row& row) { return row.Height == rowHeight && row.UsedWidth + width + Gap <= side; };

    auto row = std::ranges::find_if(_rows, hasRoom);
    if (row == _rows.end()) {
        const Row fresh{_rows.empty() ? Gap : _rows.back().Y + _rows.back().Height, rowHeight, Gap};
        // Checked before the row is added, so a failed attempt leaves the rows unchanged.
        if (fresh.Y + rowHeight > side || !hasRoom(fresh))
            return std::nullopt;
        row = _rows.insert(_rows.end(), fresh);
    }
    const Place place{row->UsedWidth, row->Y};
    row->UsedWidth += width + Gap;
    return place;
}

} // namespace Veltra
