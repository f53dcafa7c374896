#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Render/Color32.h"

#include <memory>
#include <span>
#include <vector>

namespace Veltra {

enum class PixelFormat {
    /// Four bytes a pixel, with straight alpha.
    Rgba,
    /// One byte a pixel, read as white of that alpha. For glyphs and distance fields.
    Alpha,
};

/// A picture in main memory; pixel (0, 0) is its bottom-left corner. Changes show at the next draw by themselves.
///
/// A ".png", ".jpg" or ".svg" file of the content loads as a texture; see also "Engine/Render/ImageFile.h".
class Texture : public Asset {
public:
    static constexpr int32_t MaxSide = 8192;

    /// A fully transparent picture. Throws `ArgumentError` unless both sides are within 1..`MaxSide`.
    Texture(int32_t width, int32_t height, PixelFormat format = PixelFormat::Rgba);

    /// An `Rgba` picture that takes over `bytes`, laid out as `Bytes` reads. Throws `ArgumentError` as above, and when
    /// there are not four bytes for each pixel.
    Texture(int32_t width, int32_t height, std::vector<uint8_t> bytes);

    int32_t Width() const { return _width; }
    int32_t Height() const { return _height; }
    Vector2 Size() const { return Vector2(_width, _height); }
    PixelFormat Format() const { return _format; }

    /// A position outside the picture reads the nearest edge pixel.
    Color32 GetPixel(int32_t x, int32_t y) const;

    /// A position outside the picture is ignored.
    void SetPixel(int32_t x, int32_t y, Color32 color);

    /// The colour at (u, v) in 0..1, blended from the four nearest pixels; pixel x has its centre at (x + 0.5) / width.
    Color Sample(float u, float v) const;

    /// A copy of a block of pixels. Throws `OutOfRangeError` when the block is not inside the picture.
    std::shared_ptr<Texture> Crop(int32_t x, int32_t y, int32_t width, int32_t height) const;

    /// The rows from bottom to top, without padding.
    std::span<const uint8_t> Bytes() const { return _bytes; }

    /// The same for writing. Ask anew for each change: asking is what marks the picture as changed.
    std::span<uint8_t> EditBytes();

    /// Differs after every change.
    uint64_t Revision() const { return _revision; }

private:
    size_t offsetOf(int32_t x, int32_t y) const;

    int32_t _width;
    int32_t _height;
    PixelFormat _format;
    std::vector<uint8_t> _bytes;
    uint64_t _revision = 0;
};

} // namespace Veltra
