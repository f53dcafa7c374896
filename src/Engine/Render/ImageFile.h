#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Render/DecodedPicture.h"
#include "Engine/Render/Sprite.h"

#include <string_view>

/// Pictures to and from the bytes of image files. PNG and JPEG files are decoded by the engine's one decoder of each
/// kind, which also checks the size; SVG files are drawn by the rasteriser, at the size that their root element gives.
namespace Veltra::ImageFile {

/// Reads a PNG, JPEG or SVG picture, told apart by its first bytes. Throws `FormatError`, with `name` in the message,
/// when the picture is damaged or a side exceeds `Texture::MaxSide`.
std::shared_ptr<Texture> Decode(std::string_view bytes, std::string_view name);

/// Reads a picture from outside the app's content, which nothing has vouched for: only a PNG or a JPEG, of at most
/// `maxBytes` and of at most `maxPixels` as the decoder reads its header, and within the bounds that the decoders state
/// on their work and memory (see `JpegFile` and `PngFile`).
/// Throws `FormatError` for anything else, and leaves it to the caller to name the file; once `unwanted` is cancelled,
/// the decode stops soon and throws `CancelledError`. Any thread may call it; the texture is made of the result on the
/// main thread.
DecodedPicture DecodePngOrJpeg(std::string_view bytes, size_t maxBytes, size_t maxPixels,
                               const CancellationToken& unwanted = {});

/// Makes a sprite over the whole picture, and leaves it to the caller to name the file in an error. The root element of
/// an SVG picture may carry `data-border="LEFT BOTTOM RIGHT TOP"`, the slice borders, and `data-scale="N"`, the pixels
/// to draw for each unit.
std::shared_ptr<Sprite> DecodeSprite(std::string_view bytes);

std::string EncodePng(const Texture& texture);

/// Drops the alpha channel. `quality` is 1..100.
std::string EncodeJpeg(const Texture& texture, int32_t quality = 75);

} // namespace Veltra::ImageFile
