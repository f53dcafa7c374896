#include "Engine/Render/PngFile.h"

#include "Engine/Base/Errors.h"

#include <png.h>

#include <array>
#include <cstdio>
#include <cstring>

namespace Veltra::PngFile {
namespace {

/// What the library's callbacks share with the code that called it. They run inside the library's C frames, so they
/// neither throw nor allocate.
struct Reading {
    std::string_view Bytes;
    const CancellationToken& Unwanted;
    /// Whether the work ended because nobody waits for the picture any more.
    bool WasUnwanted = false;
    size_t Offset = 0;
    /// The picture's height while its rows are read, 0 before and after; and how much was read once they were whole.
    uint32_t Height = 0;
    size_t ReadPastRows = 0;
    /// The first thing that the library complained of.
    std::array<char, 256> Complaint{};

    bool HasComplaint() const { return Complaint[0] != '\0'; }

    void Note(const char* complaint)
    {
        if (!HasComplaint())
            std::snprintf(Complaint.data(), Complaint.size(), "%s", complaint);
    }
};

Reading& readingOf(png_structp png)
{
    return *static_cast<Reading*>(png_get_error_ptr(png));
}

/// Never writes to standard error, as the library's own handlers would.
[[noreturn]] void onError(png_structp png, png_const_charp message)
{
    readingOf(png).Note(message);
    png_longjmp(png, 1);
}

void onWarning(png_structp png, png_const_charp message)
{
    readingOf(png).Note(message);
}

/// Past the last row, compressed data holds no more than its end and its checksum, a few bytes, perhaps in a chunk of
/// their own. The decoder would read on through whatever else follows in search of that end, inflating each byte to as
/// many as a thousand: 1 MiB of it took 3 s.
constexpr size_t MaxReadPastRows = 4096;

/// Whether the decoder has all the rows, of the last of the seven passes when the file interlaces them.
bool hasAllRows(png_structp png, const Reading& reading)
{
    return png_get_current_pass_number(png) >= 7 || png_get_current_row_number(png) >= reading.Height;
}

/// After each row, of each pass when the file interlaces them.
void onRow(png_structp png, png_uint_32, int)
{
    Reading& reading = readingOf(png);
    if (reading.Unwanted.IsCancelled()) {
        reading.WasUnwanted = true;
        png_longjmp(png, 1);
    }
}

void onRead(png_structp png, png_bytep into, size_t length)
{
    Reading& reading = readingOf(png);
    if (length > reading.Bytes.size() - reading.Offset)
        png_error(png, "the file is cut short");
    if (reading.Height != 0 && hasAllRows(png, reading)) {
        reading.ReadPastRows += length;
        if (reading.ReadPastRows > MaxReadPastRows)
            png_error(png, "its compressed data goes on past its pixels");
    }
    std::memcpy(into, reading.Bytes.data() + reading.Offset, length);
    reading.Offset += length;
}

class Decoder {
public:
    explicit Decoder(Reading& reading)
        : _png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, onError, onWarning)),
          _info(_png ? png_create_info_struct(_png) : nullptr)
    {
        if (!_info) {
            png_destroy_read_struct(&_png, nullptr, nullptr);
            throw std::bad_alloc();
        }
        png_set_read_fn(_png, &reading, onRead);
        png_set_read_status_fn(_png, onRow);
        // Colour profiles, texts, times and the like change nothing of the pixels made here. Skipped unread, they cost
        // no time to decompress; their checksums are still checked.
        png_set_keep_unknown_chunks(_png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    }
    Decoder(const Decoder&) = delete;
    ~Decoder() { png_destroy_read_struct(&_png, &_info, nullptr); }

    /// Runs `step`, which calls the library, where an error of the library ends it. That error jumps over the frames
    /// of the library and of `step` alone, which hold nothing to destroy.
    template <class Step>
    bool Survives(Step step)
    {
        if (setjmp(png_jmpbuf(_png)))
            return false;
        step(_png, _info);
        return true;
    }

private:
    png_structp _png;
    png_infop _info;
};

/// Whatever the file holds, eight bits of red, green, blue and alpha, the rows whole even when the file interlaces
/// them.
void askForRgba(png_structp png, png_infop info)
{
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(png_get_image_width(png, info)) * 4)
        png_error(png, "its pixels do not come out as red, green, blue and alpha");
}

} // namespace

DecodedPicture Decode(std::string_view bytes, size_t maxPixels, const CancellationToken& unwanted)
{
    Reading reading{.Bytes = bytes, .Unwanted = unwanted};
    Decoder decoder(reading);
    uint32_t width = 0, height = 0;
    if (!decoder.Survives([&](png_structp png, png_infop info) {
            png_read_info(png, info);
            width = png_get_image_width(png, info);
            height = png_get_image_height(png, info);
        }) ||
        reading.HasComplaint())
        throw FormatError(std::string("its header cannot be read: ") + reading.Complaint.data());

    DecodedPicture picture(width, height, maxPixels);
    std::vector<png_bytep> rows;
    for (int32_t y = 0; y < picture.Height; ++y)
        rows.push_back(picture.RowFromTop(y));
    if (!decoder.Survives([&](png_structp png, png_infop info) {
            askForRgba(png, info);
            reading.Height = height;
            png_read_image(png, rows.data());
            reading.Height = 0;
            png_read_end(png, nullptr);
        }) ||
        reading.HasComplaint()) {
        if (reading.WasUnwanted)
            throw CancelledError("Nobody waits for the picture any more.");
        throw FormatError(std::string("its pixels cannot be read: ") + reading.Complaint.data());
    }
    return picture;
}

} // namespace Veltra::PngFile
