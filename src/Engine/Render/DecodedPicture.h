#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Veltra {

/// Pixels as a decoder made them, before a texture takes them over. Any thread may make one. It is moved and never
/// copied, for it may hold tens of MiB.
struct DecodedPicture {
    int32_t Width = 0;
    int32_t Height = 0;
    /// Four bytes a pixel with straight alpha, rows from the bottom up, as `Texture::Bytes` reads.
    std::vector<uint8_t> Bytes;

    /// All transparent. Throws `FormatError`, saying why, unless `CheckSize` takes the size. A decoder asks for it with
    /// the size read from the header, before it decodes, or checks that size then and asks for the pixels later.
    DecodedPicture(int64_t width, int64_t height, size_t maxPixels);

    /// Throws `FormatError`, saying why, unless each side is within 1..`Texture::MaxSide` and the pixels are at most
    /// `maxPixels`.
    static void CheckSize(int64_t width, int64_t height, size_t maxPixels);
    DecodedPicture(DecodedPicture&&) = default;
    DecodedPicture& operator=(DecodedPicture&&) = default;

    /// Row `y` counted from the top, where files begin.
    uint8_t* RowFromTop(int32_t y)
    {
        return &Bytes[static_cast<size_t>(Height - 1 - y) * static_cast<size_t>(Width) * 4];
    }
};

} // namespace Veltra
