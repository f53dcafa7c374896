/*
 * Turns requests for characters into quads and texture coordinates, drawing each glyph once per
 * style and pixel size. The subclass picks the resolution and draws the picture; the cache stores
 * where it lies in the atlas. When the atlas is full it is grown, or else emptied, and listeners
 * are told before the glyph is added again.
 */
#include "Engine/Text/FontAsset.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/Time.h"
#include "Engine/Render/Texture.h"
#include "Engine/Text/GlyphAtlas.h"

#include <unordered_map>

namespace Veltra {
namespace {

// One list serves all fonts; the argument tells which one was rearranged.
RunState<DelegateList<const FontAsset&>> textureRearranged;

Rect scaled(const Rect& rect, float factor)
{
    return Rect::FromCorners(rect.Min() * factor, rect.Max() * factor);
}

} // namespace

/// The glyphs that are in the texture.
class FontAsset::Cache {
public:
    /// In texture pixels.
    struct Entry {
        Rect FromPen;
        Rect InTexture;
    };

    explicit Cache(FontAsset& font) : _font(font) {}

    const std::shared_ptr<Texture>& GetTexture() const { return _atlas.GetTexture(); }

    Entry Get(char32_t code, FontStyle style, int pixelSize)
    {
        // The pixel size has the low 16 bits to itself and must stay below 65536, or it would run
        // into the style.
        const uint64_t key =
            uint64_t{code} << 32 | static_cast<uint64_t>(style) << 16 | static_cast<uint64_t>(pixelSize);
        if (const auto known = _entries.find(key); known != _entries.end())
            return known->second;
        // Once a glyph has found no room, no new ones are drawn for the rest of the frame. The
        // empty answer is not stored, so they are tried again in a later frame.
        if (_lastOverflowFrame == Time::FrameCount())
            return {};

        const GlyphImage image = _font.draw(code, style, pixelSize);
        // A character without ink is stored as an empty entry, which saves drawing it again.
        if (image.Pixels.empty())
            return _entries[key] = {};
        const std::optional<GlyphAtlas::Place> place = add(image);
        if (!place)
            return {};
        const Vector2 size(image.Width, image.Height);
        // `Top` is measured upwards from the baseline: with a top of 10 and a height of 12 the
        // quad spans -2 to 10.
        const Vector2 fromPen(image.Left, image.Top - image.Height);
        const Vector2 inTexture(place->X, place->Y);
        return _entries[key] = {Rect::FromCorners(fromPen, fromPen + size),
                                Rect::FromCorners(inTexture, inTexture + size)};
    }

private:
    std::optional<GlyphAtlas::Place> add(const GlyphImage& image)
    {
        std::optional<GlyphAtlas::Place> place = _atlas.Add(image);
        // Emptying is tried only when the texture can grow no more. It starts again at the first
        // side, so the loop may then grow it once more until the glyph fits or both fail.
        while (!place && (_atlas.Grow() || empty())) {
            TextureRearranged()(_font);
            place = _atlas.Add(image);
        }
        if (!place)
            _lastOverflowFrame = Time::FrameCount();
        return place;
    }

    /// Once a frame at most, or labels that together need too much would evict each other for ever.
    bool empty()
    {
        if (_lastEmptiedFrame == Time::FrameCount())
            return false;
        _lastEmptiedFrame = Time::FrameCount();
        _atlas = GlyphAtlas();
        _entries.clear();
        return true;
    }

    FontAsset& _font;
    GlyphAtlas _atlas;
    std::unordered_map<uint64_t, Entry> _entries;
    int64_t _lastEmptiedFrame = -1;
    int64_t _lastOverflowFrame = -1;
};

DelegateList<const FontAsset&>& FontAsset::TextureRearranged()
{
    return *textureRearranged;
}

FontAsset::FontAsset(std::unique_ptr<Typeface> face) : _face(std::move(face)), _cache(std::make_unique<Cache>(*this))
{
    if (!_face)
        throw ArgumentError("A font needs a typeface.");
}

// Defined here because `Cache` is incomplete in the header.
FontAsset::~FontAsset() = default;

const std::shared_ptr<Texture>& FontAsset::GetTexture()
{
    return _cache->GetTexture();
}

Glyph FontAsset::Request(char32_t code, FontStyle style, int fontSize, float pixelsPerUnit)
{
    const Resolution resolution = resolutionFor(static_cast<float>(fontSize), pixelsPerUnit);
    const Cache::Entry entry = _cache->Get(code, style, resolution.PixelSize);
    if (entry.InTexture.width == 0)
        return {};
    // The texture is asked for after `Get`, which may have replaced it. A glyph at pixel 64 is at
    // 0.25 in a texture of side 256 and at 0.125 once that has grown to 512. One factor serves
    // both axes because the texture is square.
    return {scaled(entry.FromPen, resolution.TexelSize), scaled(entry.InTexture, 1 / GetTexture()->Size().x),
            resolution.TexelSize};
}

} // namespace Veltra
