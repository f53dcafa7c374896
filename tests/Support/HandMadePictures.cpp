#include "Support/HandMadePictures.h"

#include "Engine/Render/PngFile.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

namespace Veltra::HandMadePictures {
namespace {

constexpr std::string_view JpegEnd = "\xFF\xD9";

std::string bytesOf(std::initializer_list<uint32_t> values)
{
    std::string bytes;
    for (const uint32_t value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

std::string bigEndian(uint32_t value, int length)
{
    std::string bytes;
    for (int shift = 8 * (length - 1); shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift & 0xFF);
    return bytes;
}

uint32_t crcOf(std::string_view bytes)
{
    uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

uint32_t bigEndianAt(std::string_view bytes, size_t at)
{
    uint32_t value = 0;
    for (const char byte : bytes.substr(at, 4))
        value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

struct PngChunkPlace {
    size_t At = std::string_view::npos;
    size_t Length = 0;
};

/// Where the file's first chunk of `type` begins, at its length field.
PngChunkPlace findPngChunk(std::string_view png, std::string_view type)
{
    for (size_t at = 8; at + 8 <= png.size(); at += 12 + bigEndianAt(png, at))
        if (png.substr(at + 4, 4) == type)
            return {at, bigEndianAt(png, at)};
    return {};
}

/// Compressed bits, which fill each byte from its lowest bit up.
class DeflateWriter {
public:
    void Put(uint32_t value, int count)
    {
        for (int bit = 0; bit < count; ++bit)
            put(value >> bit & 1);
    }

    /// A Huffman code goes from its highest bit down.
    void PutCode(uint32_t code, int length)
    {
        for (int bit = length - 1; bit >= 0; --bit)
            put(code >> bit & 1);
    }

    /// The last byte filled with zeros.
    std::string Take()
    {
        if (_filled != 0)
            _bytes += static_cast<char>(_byte);
        return std::move(_bytes);
    }

private:
    void put(uint32_t bit)
    {
        _byte = static_cast<uint8_t>(_byte | bit << _filled);
        if (++_filled == 8) {
            _bytes += static_cast<char>(_byte);
            _byte = 0;
            _filled = 0;
        }
    }

    std::string _bytes;
    uint8_t _byte = 0;
    int _filled = 0;
};

std::string jpegSegment(uint32_t marker, std::string_view payload)
{
    return bytesOf({0xFF, marker}) + bigEndian(static_cast<uint32_t>(payload.size() + 2), 2) + std::string(payload);
}

/// Entropy-coded bits, with the zero byte after each 0xFF that keeps it from reading as a marker.
class BitWriter {
public:
    void Put(uint32_t bits, int count)
    {
        for (int bit = count - 1; bit >= 0; --bit) {
            _byte = static_cast<uint8_t>(_byte << 1 | (bits >> bit & 1));
            if (++_filled == 8)
                flush();
        }
    }

    /// Fills the last byte with ones, as an encoder does.
    std::string Take()
    {
        while (_filled != 0)
            Put(1, 1);
        return std::move(_bytes);
    }

private:
    void flush()
    {
        _bytes += static_cast<char>(_byte);
        if (_byte == 0xFF)
            _bytes += '\0';
        _byte = 0;
        _filled = 0;
    }

    std::string _bytes;
    uint8_t _byte = 0;
    int _filled = 0;
};

std::string frameHeader(uint32_t marker, int32_t width, int32_t height, int32_t components = 1)
{
    std::string header = "\x08" + bigEndian(static_cast<uint32_t>(height), 2) +
                         bigEndian(static_cast<uint32_t>(width), 2) + static_cast<char>(components);
    for (int32_t component = 1; component <= components; ++component)
        header += bytesOf({static_cast<uint32_t>(component), 0x11, 0});
    return jpegSegment(marker, header);
}

/// Huffman codes as a table gives them: how many there are of each length from 1 to 16, then their symbols.
std::string huffmanTable(uint32_t classAndId, int length, std::string_view symbols)
{
    std::string counts(16, '\0');
    counts[static_cast<size_t>(length - 1)] = static_cast<char>(symbols.size());
    return jpegSegment(0xC4, bytesOf({classAndId}) + counts + std::string(symbols));
}

/// Which bits of the coefficients a scan sends: a first scan has no high bit, a refining one the bit that the last scan
/// of those coefficients ended at.
struct ScanBits {
    int32_t High = 0;
    int32_t Low = 0;
};

/// Each of `components` at the middle of its range all over: a scan of the first coefficients, then `acScans` scans of
/// the others of the first component, with the bits that `bitsOf(scan)` gives, each of which says in a few runs that
/// all are zero (or, refining, that none changes).
template <class BitsOf>
std::string progressiveJpeg(int32_t width, int32_t height, int32_t components, int32_t acScans, BitsOf bitsOf)
{
    const uint32_t blocks = static_cast<uint32_t>((width + 7) / 8) * static_cast<uint32_t>((height + 7) / 8);
    std::string file =
        "\xFF\xD8" + jpegSegment(0xDB, '\0' + std::string(64, '\1')) + frameHeader(0xC2, width, height, components);
    // The first coefficients have one code, 0, for a difference of none.
    file += huffmanTable(0x00, 1, std::string(1, '\0'));
    // The others have fifteen codes of four bits: code r for a run of 2^r and up to 2^r - 1 more blocks that end at
    // once.
    std::string runs;
    for (uint32_t r = 0; r < 15; ++r)
        runs += static_cast<char>(r << 4);
    file += huffmanTable(0x10, 4, runs);

    std::string firstScan(1, static_cast<char>(components));
    for (int32_t component = 1; component <= components; ++component)
        firstScan += bytesOf({static_cast<uint32_t>(component), 0x00});
    BitWriter firstCoefficients;
    for (uint32_t block = 0; block < blocks * static_cast<uint32_t>(components); ++block)
        firstCoefficients.Put(0, 1);
    file += jpegSegment(0xDA, firstScan + bytesOf({0, 0, 0})) + firstCoefficients.Take();

    BitWriter others;
    for (uint32_t left = blocks; left > 0;) {
        const uint32_t run = std::min<uint32_t>(left, 0x7FFF);
        const int r = std::bit_width(run) - 1;
        others.Put(static_cast<uint32_t>(r), 4);
        others.Put(run - (1u << r), r);
        left -= run;
    }
    const std::string otherData = others.Take();
    for (int32_t scan = 0; scan < acScans; ++scan) {
        const ScanBits bits = bitsOf(scan);
        file += jpegSegment(0xDA, bytesOf({1, 1, 0x00, 1, 63, static_cast<uint32_t>(bits.High << 4 | bits.Low)})) +
                otherData;
    }
    return file + std::string(JpegEnd);
}

} // namespace

std::string PngChunk(std::string_view type, std::string_view data)
{
    const std::string typed = std::string(type) + std::string(data);
    return bigEndian(static_cast<uint32_t>(data.size()), 4) + typed + bigEndian(crcOf(typed), 4);
}

std::string PngChunkData(std::string_view png, std::string_view type)
{
    const PngChunkPlace chunk = findPngChunk(png, type);
    return chunk.At == std::string_view::npos ? std::string() : std::string(png.substr(chunk.At + 8, chunk.Length));
}

std::string WithPngChunk(std::string_view png, std::string_view type, std::string_view data)
{
    const PngChunkPlace chunk = findPngChunk(png, type);
    return std::string(png.substr(0, chunk.At)) + PngChunk(type, data) +
           std::string(png.substr(chunk.At + 12 + chunk.Length));
}

std::string PngThatInflatesOn(size_t length)
{
    DeflateWriter deflate;
    // The last block, and one of codes of its own: 286 lengths of literals and repeats, 1 of distances, and 18 lengths
    // of the codes that say them.
    deflate.Put(1, 1);
    deflate.Put(2, 2);
    deflate.Put(29, 5);
    deflate.Put(0, 5);
    deflate.Put(14, 4);
    // In their fixed order (16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2 14 1): "a run of zero lengths" is 0, length 1 is 10
    // and length 2 is 11.
    for (const uint32_t codeLength : {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2})
        deflate.Put(codeLength, 3);
    // The byte 0 and the end of the block have codes of 2 bits, 10 and 11, and the longest repeat, 258 bytes, the code
    // 0; the one distance, 1, is 0 as well. Runs of zero lengths are of 11 to 138.
    const auto zeroLengths = [&](uint32_t count) {
        deflate.PutCode(0, 1);
        deflate.Put(count - 11, 7);
    };
    deflate.PutCode(0b11, 2);
    zeroLengths(138);
    zeroLengths(117);
    deflate.PutCode(0b11, 2);
    zeroLengths(28);
    deflate.PutCode(0b10, 2);
    deflate.PutCode(0b10, 2);
    // The row: its filter, none, and its pixel, black. All the zeros after it are repeats of 258 zeros, two to a bit.
    deflate.PutCode(0b10, 2);
    deflate.PutCode(0b10, 2);

    std::string data = "\x78\x01" + deflate.Take();
    data.resize(std::max(length, data.size()), '\0');
    return std::string(PngFile::Signature) +
           PngChunk("IHDR", bigEndian(1, 4) + bigEndian(1, 4) + bytesOf({8, 0, 0, 0, 0})) + PngChunk("IDAT", data) +
           PngChunk("IEND", "");
}

std::string PlainProgressiveJpeg(int32_t width, int32_t height, int32_t acScans, int32_t components)
{
    return progressiveJpeg(width, height, components, acScans, [](int32_t) { return ScanBits{}; });
}

std::string RefinedProgressiveJpeg(int32_t width, int32_t height, int32_t refinements)
{
    // Sent thirteen bits short, the coarsest that the format allows, then refined a bit a scan; and over again.
    return progressiveJpeg(width, height, 1, refinements + (refinements + 12) / 13, [](int32_t scan) {
        const int32_t step = scan % 14;
        return step == 0 ? ScanBits{.Low = 13} : ScanBits{.High = 14 - step, .Low = 13 - step};
    });
}

std::string JpegWithDecoyFrame(int32_t width, int32_t height)
{
    // Past the restart marker, the marker that it takes for a length (FF E0 = 65,504), and that length.
    constexpr size_t DecoyAt = 2 + 2 + 0xFFE0;
    std::string file = PlainProgressiveJpeg(width, height);
    file.insert(2, "\xFF\xD0" + jpegSegment(0xE0, std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14)));
    if (file.size() > DecoyAt) {
        file.resize(DecoyAt - JpegEnd.size());
        file += JpegEnd;
    }
    file.resize(DecoyAt, '\0');
    return file + frameHeader(0xC0, 760, 800) + std::string(JpegEnd);
}

} // namespace Veltra::HandMadePictures
