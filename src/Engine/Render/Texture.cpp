/*
 * Stores a picture as rows of bytes without gaps, four bytes a pixel for `Rgba` and one otherwise.
 * `offsetOf` alone knows this layout, and sizes, reads, writes and crops all go through it. Edits
 * pass through `EditBytes`, which counts a revision.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Format.h"

#include <algorithm>

namespace Veltra {

namespace {

void checkSides(int32_t width, int32_t height)
{
    if (std::min(width, height) < 1 || std::max(width, height) > Texture::MaxSide)
        throw ArgumentError(
            Format("A texture cannot be {0}x{1} pixels; a side is 1 to {2}.", width, height, Texture::MaxSide));
}

} // namespace

Texture::Texture(int32_t width, int32_t height, PixelFormat format) : _width(width), _height(height), _format(format)
{
    // Must come before the resize, so that a bad side throws before it is turned into a byte
    // count.
    checkSides(width, height);
    _bytes.resize(offsetOf(0, height));
}

Texture::Texture(int32_t width, int32_t height, std::vector<uint8_t> bytes)
    : _width(width), _height(height), _format(PixelFormat::Rgba), _bytes(std::move(bytes))
{
    checkSides(width, height);
    if (_bytes.size() != offsetOf(0, height))
        throw ArgumentError(
            Veltra::Format("{0} bytes are no picture of {1}x{2} pixels.", _bytes.size(), width, height));
}

Color32 Texture::GetPixel(int32_t x, int32_t y) const
{
    // Clamping repeats the edge pixels, which `Sample` relies on when it asks for neighbours just
    // outside. `SetPixel` ignores such positions instead.
    const uint8_t* pixel = &_bytes[offsetOf(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1))];
    if (_format == PixelFormat::Alpha)
        return {255, 255, 255, *pixel};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Texture::SetPixel(int32_t x, int32_t y, Color32 color)
{
    if (x < 0 || x >= _width || y < 0 || y >= _height)
        return;
    uint8_t* pixel = &EditBytes()[offsetOf(x, y)];
    if (_format == PixelFormat::Alpha)
        *pixel = color.a;
    else
        std::ranges::copy(std::initializer_list{color.r, color.g, color.b, color.a}, pixel);
}

Color Texture::Sample(float u, float v) const
{
    // The half puts pixel centres on whole numbers. In a texture 4 wide, u = 0.5 gives 1.5, an
    // even mix of pixels 1 and 2; u = 0 gives -0.5, where both neighbours clamp to pixel 0.
    const Vector2 position = Vector2(Clamp01(u), Clamp01(v)) * Size() - 0.5f;
    const Vector2 share = glm::fract(position);
    const auto x = static_cast<int32_t>(std::floor(position.x));
    const auto y = static_cast<int32_t>(std::floor(position.y));
    const Color lower = Lerp<Color>(GetPixel(x, y), GetPixel(x + 1, y), share.x);
    const Color upper = Lerp<Color>(GetPixel(x, y + 1), GetPixel(x + 1, y + 1), share.x);
    return Lerp(lower, upper, share.y);
}

std::shared_ptr<Texture> Texture::Crop(int32_t x, int32_t y, int32_t width, int32_t height) const
{
    // Subtracting keeps huge sizes from overflowing, as x + width could. A side below 1 gets past
    // this and is refused by the new texture's constructor.
    if (x < 0 || y < 0 || width > _width - x || height > _height - y)
        throw OutOfRangeError(Veltra::Format("The block {0}x{1} at ({2}, {3}) leaves a {4}x{5} texture.", width, height,
                                             x, y, _width, _height));
    auto block = std::make_shared<Texture>(width, height, _format);
    // Copied row by row, since the rows of the two textures differ in length.
    for (int32_t row = 0; row < height; ++row)
        std::copy_n(&_bytes[offsetOf(x, y + row)], block->offsetOf(width, 0), &block->_bytes[block->offsetOf(0, row)]);
    return block;
}

std::span<uint8_t> Texture::EditBytes()
{
    // Counted when the span is handed out, not when it is written to, so ask for a new span for
    // each round of edits.
    ++_revision;
    return _bytes;
}

size_t Texture::offsetOf(int32_t x, int32_t y) const
{
    return static_cast<size_t>(y * _width + x) * (_format == PixelFormat::Rgba ? 4 : 1);
}

} // namespace Veltra
