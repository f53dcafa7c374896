#pragma once

#include "Engine/Render/DecodedPicture.h"

#include <string_view>

/// The JPEG decoder, the only one in the engine.
namespace Veltra::JpegFile {

/// The start of image, and the first byte of the marker that follows it.
constexpr std::string_view Start = "\xFF\xD8\xFF";

/// A progressive file refines the picture scan by scan, and each scan costs a pass over the whole picture however few
/// bytes it takes: 30,000 scans of 27 bytes each hold the main thread for more than a minute. The usual encoders
/// write 10 scans for a colour picture and 6 for a grey one, and those that optimise choose among a few dozen; a scan
/// of its own for each of the 64 coefficients of each of three colours would still be 192. A file of more scans is
/// refused.
constexpr int32_t MaxScans = 256;

/// A progressive file sends a coefficient at most 13 bits short, and then refines it a bit a scan, as the decoder
/// checks; one that refines a coefficient more often has sent it over again, which no encoder does. A refining scan
/// looks at each coefficient of its band in every block, however few bytes it takes: 234 of them in 43 KiB held a
/// worker for 5 s over a picture at the cap of pixels. Such a file is refused, which with `MaxScans` bounds the work
/// of a grey picture at that cap to about a second.
constexpr int32_t MaxRefinements = 13;

/// Decodes the file whole, through its end marker, or throws `FormatError` with the reason, the library's own words
/// included. The size is checked as the decoder reads it from the header (see `DecodedPicture`), before any pixel is
/// decoded. A warning refuses the file too: the decoder gives them for damage that it would otherwise step over, such
/// as data that is missing, which it would show as grey. Any thread may call it, and several at a time.
DecodedPicture Decode(std::string_view bytes, size_t maxPixels);

} // namespace Veltra::JpegFile
