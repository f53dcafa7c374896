#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Render/DecodedPicture.h"

#include <string_view>

/// The JPEG decoder, the only one in the engine.
///
/// A picture of a few bytes may claim any amount of work, so the decoder bounds what a file may make it do before it
/// does it, whatever the file's coding:
/// - Its pixels, by the size in the header (see `DecodedPicture`).
/// - Its working memory, to as many bytes as the largest picture that the caller takes, 4 a pixel: 64 MiB for a
///   picture of 4096 x 4096. A progressive file, or one whose components come in scans of their own, keeps every
///   coefficient of the whole picture until its last scan, 2 bytes a sample. So at that size a grey picture and a
///   colour one whose colour is sampled at half the width and half the height (4:2:0, as the usual encoders write it)
///   are decoded, and one whose colour is sampled more finely, or of four colours at full resolution, is refused
///   before the decoder allocates it.
/// - Its coding: arithmetic coding, which the usual encoders write only when asked, is refused. It has no runs of empty
///   blocks, so that each scan decodes every block however few bytes it takes.
/// - Its scans, by `MaxScans`, and what each sends: every coefficient is sent once, by a first scan, and then
///   refined a bit a scan, at most `MaxRefinements` times, as the library checks too. A scan that sends a coefficient
///   again is refused.
///
/// Within these bounds the costliest page that we could make, of 4096 x 4096 in 256 scans that each send or refine one
/// coefficient, takes 1.1 to 1.4 s of CPU to decode, grey or in colour, and costs a launch 1.0 to 1.2 s of CPU more
/// than a genuine page does. A page that is arithmetic coded or sends its scans again is refused at no cost that a
/// launch shows, and a four-colour progressive one of 4096 x 4096 with the launch's peak of memory no higher than a
/// baseline one gives it.
namespace Veltra::JpegFile {

/// The start of image, and the first byte of the marker that follows it.
constexpr std::string_view Start = "\xFF\xD8\xFF";

/// A progressive file refines the picture scan by scan, and each scan costs a pass over its blocks however few bytes
/// it takes. The usual encoders write 10 scans for a colour picture and 6 for a grey one, and those that optimise
/// choose among a few dozen; a scan of its own for each of the 64 coefficients of each of three colours would still be
/// 192. A file of more scans is refused.
constexpr int32_t MaxScans = 256;

/// A progressive file sends a coefficient at most 13 bits short, and then refines it a bit a scan.
constexpr int32_t MaxRefinements = 13;

/// Decodes the file whole, through its end marker, or throws `FormatError` with the reason, the library's own words
/// included. The size is checked as the decoder reads it from the header (see `DecodedPicture`), before any pixel is
/// decoded. A warning refuses the file too: the decoder gives them for damage that it would otherwise step over, such
/// as data that is missing, which it would show as grey. Once `unwanted` is cancelled, the decode stops at its next
/// scan or band of rows and throws `CancelledError`. Any thread may call it, and several at a time.
DecodedPicture Decode(std::string_view bytes, size_t maxPixels, const CancellationToken& unwanted = {});

} // namespace Veltra::JpegFile
