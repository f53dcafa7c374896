#include "Engine/Render/JpegFile.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Format.h"

#include <algorithm>
#include <array>
#include <climits>
#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace Veltra::JpegFile {
namespace {

/// The decompressor with what its callbacks share with the code that called it. They run inside the library's C
/// frames, so they neither throw nor allocate, and they end the library's work by a jump.
struct Decoder {
    jpeg_decompress_struct Info{};
    jpeg_error_mgr Errors{};
    jpeg_progress_mgr Progress{};
    std::jmp_buf Failed{};
    std::array<char, JMSG_LENGTH_MAX> Complaint{};
    const CancellationToken& Unwanted;
    /// Whether the work ended because nobody waits for the picture any more.
    bool WasUnwanted = false;
    /// The last scan looked at, and for each component how many scans have sent each of its coefficients: the first
    /// scan that sends it, then those that refine it.
    int LastScan = 0;
    std::array<std::array<uint8_t, DCTSIZE2>, MAX_COMPONENTS> Sendings{};

    explicit Decoder(const CancellationToken& unwanted) : Unwanted(unwanted)
    {
        Info.err = jpeg_std_error(&Errors);
        Errors.error_exit = [](j_common_ptr info) { decoderOf(info).Fail(); };
        // Levels of 0 and more only trace what the decoder does.
        Errors.emit_message = [](j_common_ptr info, int level) {
            if (level < 0)
                decoderOf(info).Fail();
        };
        // Never to standard error, as the library's own handler would.
        Errors.output_message = [](j_common_ptr) {};
        Progress.progress_monitor = [](j_common_ptr info) { decoderOf(info).LookAtProgress(); };
        Info.client_data = this;
    }
    Decoder(const Decoder&) = delete;
    ~Decoder() { jpeg_destroy_decompress(&Info); }

    static Decoder& decoderOf(j_common_ptr info) { return *static_cast<Decoder*>(info->client_data); }

    /// With the library's message.
    [[noreturn]] void Fail()
    {
        // The decoder would take a file that ends early to end there, and only warn.
        if (Errors.msg_code == JWRN_JPEG_EOF)
            std::snprintf(Complaint.data(), Complaint.size(), "the file is cut short");
        // With no file to hold what does not fit in memory, the decoder refuses to go on.
        else if (Errors.msg_code == JERR_NO_BACKING_STORE)
            std::snprintf(Complaint.data(), Complaint.size(), "decoding it takes more than %ld MiB",
                          Info.mem->max_memory_to_use >> 20);
        else
            Errors.format_message(reinterpret_cast<j_common_ptr>(&Info), Complaint.data());
        std::longjmp(Failed, 1);
    }

    /// The decoder reports between pieces of its work: after the header of each scan and before its data, after each
    /// band of its rows, and before each row that it makes.
    void LookAtProgress()
    {
        if (Unwanted.IsCancelled()) {
            WasUnwanted = true;
            std::longjmp(Failed, 1);
        }
        if (Info.input_scan_number == LastScan)
            return;
        LastScan = Info.input_scan_number;
        if (LastScan > MaxScans)
            FailBeyond("it has more than %d scans", MaxScans);
        for (int i = 0; i < Info.comps_in_scan; ++i) {
            auto& sendings = Sendings[static_cast<size_t>(Info.cur_comp_info[i]->component_index)];
            for (int k = Info.Ss; k <= std::min(Info.Se, DCTSIZE2 - 1); ++k) {
                uint8_t& sent = sendings[static_cast<size_t>(k)];
                // Only a scan that refines coefficients has a high bit.
                if (Info.Ah == 0 && sent != 0)
                    FailBeyond("it sends a coefficient again, in scan %d", LastScan);
                if (sent > MaxRefinements)
                    FailBeyond("it refines a coefficient more than %d times", MaxRefinements);
                ++sent;
            }
        }
    }

    [[noreturn]] void FailBeyond(const char* complaint, int32_t bound)
    {
        std::snprintf(Complaint.data(), Complaint.size(), complaint, bound);
        std::longjmp(Failed, 1);
    }

    /// Runs `step`, which calls the library, where an error of the library ends it. That error jumps over the frames
    /// of the library and of `step` alone, which hold nothing to destroy.
    template <class Step>
    bool Survives(Step step)
    {
        if (setjmp(Failed))
            return false;
        step(&Info);
        return true;
    }

    /// The reason why a step did not survive.
    [[noreturn]] void Refuse(const char* what)
    {
        if (WasUnwanted)
            throw CancelledError("Nobody waits for the picture any more.");
        throw FormatError(std::string(what) + Complaint.data());
    }
};

/// From the inverted CMYK that the usual encoders of four-colour files write.
void cmykToRgba(uint8_t* pixel, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x, pixel += 4) {
        const unsigned black = pixel[3];
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<uint8_t>(pixel[channel] * black / 255);
        pixel[3] = 0xFF;
    }
}

} // namespace

DecodedPicture Decode(std::string_view bytes, size_t maxPixels, const CancellationToken& unwanted)
{
    Decoder decoder(unwanted);
    if (!decoder.Survives([&](j_decompress_ptr info) {
            jpeg_create_decompress(info);
            // Set after the library has read its own setting from the environment, which this overrides.
            info->mem->max_memory_to_use = static_cast<long>(std::min<size_t>(maxPixels, LONG_MAX / 4) * 4);
            info->progress = &decoder.Progress;
            jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            jpeg_read_header(info, TRUE);
        }))
        decoder.Refuse("its header cannot be read: ");

    jpeg_decompress_struct& info = decoder.Info;
    if (info.arith_code)
        throw FormatError("it is arithmetic coded, which is not decoded here");
    const bool isFourColour = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    if (!isFourColour && info.jpeg_color_space != JCS_GRAYSCALE && info.jpeg_color_space != JCS_YCbCr &&
        info.jpeg_color_space != JCS_RGB)
        throw FormatError(Format("its {0} colour components are of no kind that is shown", info.num_components));
    DecodedPicture::CheckSize(info.image_width, info.image_height, maxPixels);
    info.out_color_space = isFourColour ? JCS_CMYK : JCS_EXT_RGBA;
    if (!decoder.Survives([](j_decompress_ptr info) { jpeg_start_decompress(info); }))
        decoder.Refuse("its pixels cannot be read: ");

    // A progressive file has been read whole by now, so that one which is refused never takes the memory of its pixels.
    DecodedPicture picture(info.output_width, info.output_height, maxPixels);
    if (!decoder.Survives([&](j_decompress_ptr info) {
            while (info->output_scanline < info->output_height) {
                JSAMPROW row = picture.RowFromTop(static_cast<int32_t>(info->output_scanline));
                jpeg_read_scanlines(info, &row, 1);
                if (isFourColour)
                    cmykToRgba(row, info->output_width);
            }
            jpeg_finish_decompress(info);
        }))
        decoder.Refuse("its pixels cannot be read: ");
    return picture;
}

} // namespace Veltra::JpegFile
