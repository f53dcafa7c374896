/*
 * Converts between encoded pictures and textures or sprites. DecodeSprite looks at the leading
 * bytes: PNG and JPEG go to their own decoders, while an SVG is rasterised through SDL_image at
 * the size and scale its header gives. Decode wraps it and adds the picture's name to errors.
 * Encoding goes the other way, through an SDL surface and a stream that collects the output in a
 * string. Rows are flipped between surfaces and textures, and failures are thrown as errors.
 */
#include "Engine/Render/ImageFile.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Format.h"
#include "Engine/Render/JpegFile.h"
#include "Engine/Render/PngFile.h"
#include "Engine/Render/SvgHeader.h"

#include <SDL_image.h>

#include <cstring>
#include <limits>

namespace Veltra::ImageFile {
namespace {

/// The app's own pictures are bounded by the side of a texture alone.
constexpr size_t AnyTexturePixels = size_t{Texture::MaxSide} * Texture::MaxSide;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Takes ownership of what an SDL call returned. Null means that the call failed, and the text SDL
// left behind becomes the error.
Surface own(SDL_Surface* surface)
{
    if (!surface)
        throw FormatError(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

/// Surfaces run from the top down, textures from the bottom up.
uint8_t* rowOf(const SDL_Surface& surface, int32_t y)
{
    // In a surface 4 rows high, y 0 is row 3, the lowest. The pitch is used because rows may be
    // padded beyond their pixels.
    return static_cast<uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

bool isPngOrJpeg(std::string_view bytes)
{
    return bytes.starts_with(PngFile::Signature) || bytes.starts_with(JpegFile::Start);
}

std::shared_ptr<Texture> toTexture(DecodedPicture picture)
{
    return std::make_shared<Texture>(picture.Width, picture.Height, std::move(picture.Bytes));
}

Surface rasterise(std::string_view bytes, const SvgHeader& header)
{
    // Rounding up keeps a partly covered last pixel: a side of 10.2 at scale 2 is 20.4 and becomes
    // 21.
    const Vector2 pixels = glm::ceil(header.Size * header.Scale);
    // The negated test also refuses a scale that is not a number. Checking here keeps the casts to
    // int below within range and stops a huge picture before it is allocated.
    if (!(header.Scale > 0) || std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > Texture::MaxSide)
        throw FormatError(
            Format("it is {0}x{1} pixels, and a side must be 1 to {2}", pixels.x, pixels.y, Texture::MaxSide));
    // SDL takes the length as an int.
    if (bytes.size() > std::numeric_limits<int>::max())
        throw FormatError("the file is too large");

    // The stream reads straight from the caller's bytes without copying them, so it must not
    // outlive them; it closes when this function returns.
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    return own(IMG_LoadSizedSVG_RW(stream.get(), static_cast<int>(pixels.x), static_cast<int>(pixels.y)));
}

std::shared_ptr<Texture> toTexture(const Surface& decoded)
{
    // This format means the bytes R, G, B, A in memory on any platform, four to a pixel, which is
    // the layout that the row copy below relies on.
    const Surface rgba = own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    const size_t rowLength = static_cast<size_t>(rgba->w) * 4;
    uint8_t* row = texture->EditBytes().data();
    // Rows are copied one by one, because their order is reversed and the surface may pad them
    // while the texture does not.
    for (int32_t y = 0; y < rgba->h; ++y, row += rowLength)
        std::memcpy(row, rowOf(*rgba, y), rowLength);
    return texture;
}

Surface toSurface(const Texture& texture)
{
    Surface surface =
        own(SDL_CreateRGBSurfaceWithFormat(0, texture.Width(), texture.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    const size_t rowLength = static_cast<size_t>(texture.Width()) * 4;
    for (int32_t y = 0; y < texture.Height(); ++y) {
        if (texture.Format() == PixelFormat::Rgba) {
            std::memcpy(rowOf(*surface, y), &texture.Bytes()[static_cast<size_t>(y) * rowLength], rowLength);
            continue;
        }
        // Other formats have no RGBA bytes to copy, so each pixel is read as a colour and written
        // as 4 bytes.
        for (int32_t x = 0; x < texture.Width(); ++x) {
            const Color32 pixel = texture.GetPixel(x, y);
            std::memcpy(rowOf(*surface, y) + x * 4, &pixel, sizeof pixel);
        }
    }
    return surface;
}

/// Calls `save(stream)` with a stream that only appends, and returns what it wrote.
template <class Save>
std::string writtenBy(Save save)
{
    std::string bytes;
    // Only write, size and seek are filled in. There is no close function, so the callers pass 0
    // to the encoders to keep them from closing the stream.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not bytes; the full count reports success.
        return count;
    };
    stream.size = [](SDL_RWops* self) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // Nothing moves: the answer is the end of the data whatever was asked. An encoder that went
    // back to patch earlier bytes would append them instead.
    stream.seek = [](SDL_RWops* self, Sint64, int) { return self->size(self); };
    if (save(&stream) != 0)
        throw Error(Format("Cannot encode the picture: {0}", SDL_GetError()));
    return bytes;
}

} // namespace

std::shared_ptr<Texture> Decode(std::string_view bytes, std::string_view name)
{
    try {
        // The errors from below read "it is ...", so that they fit after the name and colon added
        // here.
        return DecodeSprite(bytes)->GetTexture();
    } catch (const Error& error) {
        throw FormatError(Format("Cannot read the image \"{0}\": {1}", name, error.what()));
    }
}

DecodedPicture DecodePngOrJpeg(std::string_view bytes, size_t maxBytes, size_t maxPixels,
                               const CancellationToken& unwanted)
{
    // Cancellation and size are checked before a decoder does any work. The format is then chosen
    // by the leading bytes, not by a file name.
    unwanted.ThrowIfCancelled();
    if (bytes.size() > maxBytes)
        throw FormatError(Format("it is larger than {0} bytes", maxBytes));
    if (bytes.starts_with(PngFile::Signature))
        return PngFile::Decode(bytes, maxPixels, unwanted);
    if (bytes.starts_with(JpegFile::Start))
        return JpegFile::Decode(bytes, maxPixels, unwanted);
    throw FormatError("it is not a PNG or JPEG file");
}

std::shared_ptr<Sprite> DecodeSprite(std::string_view bytes)
{
    // Passing the data's own size as the limit means that the byte check cannot fail, which leaves
    // the pixel limit.
    if (isPngOrJpeg(bytes))
        return std::make_shared<Sprite>(toTexture(DecodePngOrJpeg(bytes, bytes.size(), AnyTexturePixels)));
    if (!SvgHeader::IsSvg(bytes))
        throw FormatError("it is not a PNG, JPEG or SVG file");
    const SvgHeader header = SvgHeader::Read(bytes);
    // Border and pixels per unit grow with the scale, so the sprite keeps its size in units: at
    // scale 2 a side of 100 becomes 200 pixels at twice the density, and a border of 4 becomes 8.
    const SpriteShape shape{.Border = header.Border * header.Scale,
                            .PixelsPerUnit = SpriteShape::DefaultPixelsPerUnit * header.Scale};
    return std::make_shared<Sprite>(toTexture(rasterise(bytes, header)), shape);
}

std::string EncodePng(const Texture& texture)
{
    // The temporary surface lives until the whole expression ends, so it outlasts the save. The 0
    // leaves the stream open.
    return writtenBy([&](SDL_RWops* stream) { return IMG_SavePNG_RW(toSurface(texture).get(), stream, 0); });
}

std::string EncodeJpeg(const Texture& texture, int32_t quality)
{
    return writtenBy([&](SDL_RWops* stream) { return IMG_SaveJPG_RW(toSurface(texture).get(), stream, 0, quality); });
}

} // namespace Veltra::ImageFile
