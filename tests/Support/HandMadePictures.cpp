#include "Support/HandMadePictures.h"

#include "Engine/Render/PngFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include <jpeglib.h>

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

/// A scan of the first coefficients of every component, or one of coefficients `First` to `Last` of the component
/// `Component` (numbered from 1), with the bits that it sends: a first scan has no high bit, a refining one the bit
/// that the last scan of those coefficients ended at.
struct Scan {
    int32_t Component = 0;
    int32_t First = 0;
    int32_t Last = 0;
    int32_t High = 0;
    int32_t Low = 0;
};

/// Each component at the middle of its range all over, in `scans`, each of which says as briefly as the coding lets it
/// that all coefficients are zero, or that none changes.
std::string progressiveJpeg(int32_t width, int32_t height, int32_t components, const std::vector<Scan>& scans)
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

    BitWriter others;
    for (uint32_t left = blocks; left > 0;) {
        const uint32_t run = std::min<uint32_t>(left, 0x7FFF);
        const int r = std::bit_width(run) - 1;
        others.Put(static_cast<uint32_t>(r), 4);
        others.Put(run - (1u << r), r);
        left -= run;
    }
    const std::string otherData = others.Take();

    for (const Scan& scan : scans) {
        std::string header;
        if (scan.Component == 0) {
            header += static_cast<char>(components);
            for (int32_t component = 1; component <= components; ++component)
                header += bytesOf({static_cast<uint32_t>(component), 0x00});
        } else {
            header += bytesOf({1, static_cast<uint32_t>(scan.Component), 0x00});
        }
        header += bytesOf({static_cast<uint32_t>(scan.First), static_cast<uint32_t>(scan.Last),
                           static_cast<uint32_t>(scan.High << 4 | scan.Low)});
        file += jpegSegment(0xDA, header);
        if (scan.First > 0) {
            file += otherData;
            continue;
        }
        // A difference of none takes its one-bit code, and a refinement its one bit, 0.
        BitWriter firstCoefficients;
        const int32_t inScan = scan.Component == 0 ? components : 1;
        for (uint32_t block = 0; block < blocks * static_cast<uint32_t>(inScan); ++block)
            firstCoefficients.Put(0, 1);
        file += firstCoefficients.Take();
    }
    return file + std::string(JpegEnd);
}

/// The first coefficients of every component, whole.
constexpr Scan FirstCoefficients{};

/// Of a grey picture, the first `count` of the scans that send each coefficient once and refine it a bit a scan: after
/// the first coefficients, each of the others by itself, `coarsest` bits short, then refined to the last bit.
std::vector<Scan> lawfulScans(int32_t count, int32_t coarsest)
{
    std::vector<Scan> scans{FirstCoefficients};
    for (int32_t coefficient = 1; coefficient < 64; ++coefficient) {
        for (int32_t low = coarsest; low >= 0; --low)
            scans.push_back({.Component = 1,
                             .First = coefficient,
                             .Last = coefficient,
                             .High = low == coarsest ? 0 : low + 1,
                             .Low = low});
    }
    scans.resize(static_cast<size_t>(std::clamp<int32_t>(count, 1, static_cast<int32_t>(scans.size()))));
    return scans;
}

/// A grey picture at the middle of its range, in the scans of `script`, as the library's encoder writes them in
/// arithmetic coding.
std::string arithmeticJpeg(int32_t width, int32_t height, const std::vector<jpeg_scan_info>& script)
{
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* written = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&encoder, &written, &length);
    encoder.image_width = static_cast<JDIMENSION>(width);
    encoder.image_height = static_cast<JDIMENSION>(height);
    encoder.input_components = 1;
    encoder.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&encoder);
    encoder.arith_code = TRUE;
    encoder.scan_info = script.data();
    encoder.num_scans = static_cast<int>(script.size());
    jpeg_start_compress(&encoder, TRUE);
    const std::vector<JSAMPLE> grey(static_cast<size_t>(width), 0x80);
    while (encoder.next_scanline < encoder.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(grey.data());
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string file(reinterpret_cast<const char*>(written), length);
    std::free(written);
    return file;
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
    std::vector<Scan> scans{FirstCoefficients};
    scans.insert(scans.end(), static_cast<size_t>(acScans), Scan{.Component = 1, .First = 1, .Last = 63});
    return progressiveJpeg(width, height, components, scans);
}

std::string RefinedProgressiveJpeg(int32_t width, int32_t height, int32_t refinements)
{
    // Sent thirteen bits short, the coarsest that the format allows, then refined a bit a scan; and over again.
    std::vector<Scan> scans{FirstCoefficients};
    for (int32_t scan = 0; scan < refinements + (refinements + 12) / 13; ++scan) {
        const int32_t step = scan % 14;
        scans.push_back(step == 0 ? Scan{.Component = 1, .First = 1, .Last = 63, .Low = 13}
                                  : Scan{.Component = 1, .First = 1, .Last = 63, .High = 14 - step, .Low = 13 - step});
    }
    return progressiveJpeg(width, height, 1, scans);
}

std::string LawfulProgressiveJpeg(int32_t width, int32_t height, int32_t scans)
{
    // Thirteen bits short is the coarsest that the format allows.
    return progressiveJpeg(width, height, 1, lawfulScans(scans, 13));
}

std::string PlainBaselineJpeg(int32_t width, int32_t height, int32_t components)
{
    const uint32_t blocks = static_cast<uint32_t>((width + 7) / 8) * static_cast<uint32_t>((height + 7) / 8);
    std::string file =
        "\xFF\xD8" + jpegSegment(0xDB, '\0' + std::string(64, '\1')) + frameHeader(0xC0, width, height, components);
    // One code, 0, for a first coefficient that differs by none, and one, 0, for the end of a block.
    file += huffmanTable(0x00, 1, std::string(1, '\0'));
    file += huffmanTable(0x10, 1, std::string(1, '\0'));
    std::string header(1, static_cast<char>(components));
    for (int32_t component = 1; component <= components; ++component)
        header += bytesOf({static_cast<uint32_t>(component), 0x00});
    file += jpegSegment(0xDA, header + bytesOf({0, 63, 0}));
    BitWriter data;
    for (uint32_t block = 0; block < blocks * static_cast<uint32_t>(components); ++block)
        data.Put(0, 2);
    return file + data.Take() + std::string(JpegEnd);
}

std::string ArithmeticProgressiveJpeg(int32_t width, int32_t height, int32_t acScans)
{
    // All the first coefficients, then all the others.
    const std::string lawful = arithmeticJpeg(width, height, {{1, {0}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 0}});
    // The scan of the others begins where the conditioning that the encoder writes before each scan does.
    const size_t second = lawful.find("\xFF\xDA", lawful.find("\xFF\xDA") + 2);
    const size_t others = lawful.rfind("\xFF\xCC", second);
    const std::string otherScan = lawful.substr(others, lawful.size() - JpegEnd.size() - others);
    std::string file = lawful.substr(0, others);
    for (int32_t scan = 0; scan < acScans; ++scan)
        file += otherScan;
    return file + std::string(JpegEnd);
}

std::string LawfulArithmeticJpeg(int32_t width, int32_t height, int32_t scans)
{
    std::vector<jpeg_scan_info> script;
    // The encoder sends a coefficient of eight-bit samples at most ten bits short.
    for (const Scan& scan : lawfulScans(scans, 10))
        script.push_back({1, {0}, scan.First, scan.Last, scan.High, scan.Low});
    return arithmeticJpeg(width, height, script);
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
