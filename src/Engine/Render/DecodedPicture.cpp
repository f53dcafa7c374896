#include "Engine/Render/DecodedPicture.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Format.h"
#include "Engine/Render/Texture.h"

namespace Veltra {

DecodedPicture::DecodedPicture(int64_t width, int64_t height, size_t maxPixels)
{
    CheckSize(width, height, maxPixels);
    Width = static_cast<int32_t>(width);
    Height = static_cast<int32_t>(height);
    Bytes.resize(static_cast<size_t>(width * height) * 4);
}

void DecodedPicture::CheckSize(int64_t width, int64_t height, size_t maxPixels)
{
    if (std::min(width, height) < 1 || std::max(width, height) > Texture::MaxSide)
        throw FormatError(Format("it is {0}x{1} pixels, and a side must be 1 to {2}", width, height, Texture::MaxSide));
    // A few bytes can claim a picture that decodes to far more memory than the file takes.
    if (static_cast<size_t>(width * height) > maxPixels)
        throw FormatError(Format("it is {0}x{1} pixels, more than {2} in all", width, height, maxPixels));
}

} // namespace Veltra
