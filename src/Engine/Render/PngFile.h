#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Render/DecodedPicture.h"

#include <string_view>

/// The PNG decoder, the only one in the engine.
namespace Veltra::PngFile {

constexpr std::string_view Signature = "\x89PNG\r\n\x1A\n";

/// Decodes the file whole, through its end chunk, or throws `FormatError` with the reason, the library's own words
/// included. The size is checked as the decoder reads it from the header (see `DecodedPicture`), before any pixel is
/// decoded. A warning refuses the file too: the decoder gives them for damage that it would otherwise step over, such
/// as a checksum that does not match. So does compressed data that goes on past the last row, once a few KiB of it have
/// been read, long before it could all be inflated. Once `unwanted` is cancelled, the decode stops after its next row
/// and throws `CancelledError`. Any thread may call it, and several at a time.
DecodedPicture Decode(std::string_view bytes, size_t maxPixels, const CancellationToken& unwanted = {});

} // namespace Veltra::PngFile
