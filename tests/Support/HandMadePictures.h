#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Picture files made byte by byte, as no encoder writes them, for tests of what a decoder must not believe. Each is
/// small however large the picture that it claims.
namespace Veltra::HandMadePictures {

/// A chunk of a PNG file: length, type, data and the checksum that fits them.
std::string PngChunk(std::string_view type, std::string_view data);

/// The data of the file's first chunk of `type`; empty when there is none.
std::string PngChunkData(std::string_view png, std::string_view type);

/// The file with the data of its first chunk of `type` replaced, under a checksum that fits.
std::string WithPngChunk(std::string_view png, std::string_view type, std::string_view data);

/// A grey PNG of one pixel whose compressed data goes on past it, to no end: `length` bytes, nearly all of which
/// inflate to a thousand times as many zeros.
std::string PngThatInflatesOn(size_t length);

/// A progressive JPEG with each of its `components` at the middle of its range all over, which is mid grey when there
/// is one: a scan of the first coefficients, then `acScans` scans of the others of the first component, each of which
/// says in a few runs that all are zero. Past the first, each of those scans sends the coefficients over again.
/// 4096 x 4096 with 30,000 such scans takes about 1 MiB.
std::string PlainProgressiveJpeg(int32_t width, int32_t height, int32_t acScans = 0, int32_t components = 1);

/// The same grey picture in `scans` scans that send each coefficient once and refine it at most as often as the format
/// lets them: after the first coefficients, each of the others by itself, thirteen bits short, then refined a bit a
/// scan to the last. 883 scans at most; each looks at every block.
std::string LawfulProgressiveJpeg(int32_t width, int32_t height, int32_t scans);

/// A baseline JPEG of `components` at the middle of their range, in one scan that interleaves them.
std::string PlainBaselineJpeg(int32_t width, int32_t height, int32_t components);

/// A grey progressive JPEG in arithmetic coding, as the library's encoder writes it: a scan of the first coefficients,
/// then the scan of all the others, sent `acScans` times. Arithmetic coding has no runs of blocks that end at once, so
/// each of those scans decodes every block, in some 70 bytes.
std::string ArithmeticProgressiveJpeg(int32_t width, int32_t height, int32_t acScans);

/// Scans like those of `LawfulProgressiveJpeg`, each coefficient sent at most ten bits short, in arithmetic coding, as
/// the library's encoder writes them. 694 scans at most.
std::string LawfulArithmeticJpeg(int32_t width, int32_t height, int32_t scans);

/// The same grey picture with the other coefficients sent coarsely and refined a bit a scan, down to the last bit and
/// then over again from the coarsest: `refinements` refining scans in all. Each such scan says in a few runs that no
/// coefficient changes, and yet makes the decoder look at every coefficient of every block.
std::string RefinedProgressiveJpeg(int32_t width, int32_t height, int32_t refinements);

/// A grey JPEG of `width` x `height` behind a restart marker, which has no length and which the decoder skips. A reader
/// that takes every marker to carry a length reads the next marker's own bytes as one, and lands 65,504 bytes on, on a
/// frame header of 760 x 800 after the end of the picture. A picture too large to end before that is cut short there.
std::string JpegWithDecoyFrame(int32_t width, int32_t height);

} // namespace Veltra::HandMadePictures
