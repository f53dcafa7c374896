/*
 * Turns the bytes of a sound file into interleaved 16-bit samples, with libsndfile reading from
 * memory through callbacks. `decode` refuses files that are cut short or too long before it reads
 * any samples, then converts the rest chunk by chunk. The constructor checks channels, rate and
 * sample count itself, so those rules also hold for clips that are not made from a file.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Base/Errors.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace Veltra {

namespace {

/// Lets the decoder read bytes in memory as if they were a file.
struct MemoryFile {
    std::string_view Bytes;
    sf_count_t Position = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self).Bytes); }
    static sf_count_t Tell(void* self) { return Of(self).Position; }

    static sf_count_t Seek(sf_count_t offset, int origin, void* self)
    {
        const sf_count_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? Tell(self) : Length(self);
        // Clamping the offset keeps the position from 0 to the length, which `Read` relies on,
        // since `copy` throws for a position past the end. With 100 bytes and position 90, moving
        // on by 20 is cut to 10 and gives 100.
        return Of(self).Position = base + std::clamp(offset, -base, Length(self) - base);
    }

    static sf_count_t Read(void* buffer, sf_count_t count, void* self)
    {
        MemoryFile& file = Of(self);
        // Copies no more than what is left; at the end that is 0, which tells the decoder that the
        // file is over.
        const auto copied = static_cast<sf_count_t>(file.Bytes.copy(static_cast<char*>(buffer), count, file.Position));
        file.Position += copied;
        return copied;
    }
};

/// Through floats, because a lossy file may peak above full scale, which would wrap around as an integer.
std::vector<int16_t> readSamples(SNDFILE* decoder, size_t count)
{
    std::vector<int16_t> samples;
    samples.reserve(count);
    float chunk[4096];
    while (samples.size() < count) {
        // This counts single samples, not frames, as `count` does.
        const sf_count_t read = sf_read_float(decoder, chunk, std::ssize(chunk));
        if (read <= 0)
            throw FormatError("the sound ends early");
        // Full scale is 32768, one more than the type holds: 1.0 becomes 32767, -1.0 becomes
        // -32768, and a peak of 1.5 is cut to 32767 too.
        for (const float sample : std::span(chunk, read))
            samples.push_back(static_cast<int16_t>(std::clamp(std::lrint(sample * 32768), -32768L, 32767L)));
    }
    return samples;
}

/// The decoder would take what is left of such a file for the whole sound.
bool isWaveCutShort(std::string_view bytes)
{
    constexpr size_t HeaderSize = 8;
    constexpr uint32_t UnknownSize = 0xFFFFFFFF;
    if (!bytes.starts_with("RIFF") || bytes.size() < HeaderSize)
        return false;
    uint32_t declared = 0;
    // Runs from byte 7 down to byte 4, because the size is stored lowest byte first: 24 08 00 00
    // in hexadecimal gives 0x824, or 2084.
    for (size_t at = HeaderSize; at-- > 4;)
        declared = declared << 8 | static_cast<uint8_t>(bytes[at]);
    // Some writers count the header in, so that much may be missing.
    return declared != UnknownSize && declared > bytes.size();
}

std::shared_ptr<Asset> decode(const AssetFile& file)
{
    // The decoder keeps a pointer to this and reads through it until it is closed, so it must be
    // declared first and thus destroyed last.
    MemoryFile memory{file.Bytes};
    SF_VIRTUAL_IO access{.get_filelen = MemoryFile::Length,
                         .seek = MemoryFile::Seek,
                         .read = MemoryFile::Read,
                         .tell = MemoryFile::Tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> decoder(sf_open_virtual(&access, SFM_READ, &info, &memory),
                                                              sf_close);
    if (!decoder)
        throw FormatError(sf_strerror(nullptr));
    if (isWaveCutShort(file.Bytes))
        throw FormatError("the sound ends early");
    // Dividing the limit avoids an overflow in frames times channels: stereo may have 32,000,000
    // frames. It also bounds the memory that `readSamples` reserves on the header's word.
    if (info.frames > AudioClip::MaxSamples / info.channels)
        throw FormatError("the sound is too long, or its length is unknown");
    return std::make_shared<AudioClip>(readSamples(decoder.get(), info.frames * info.channels), info.channels,
                                       info.samplerate);
}

[[maybe_unused]] const auto& reader = AssetReader::Add<AudioClip>({".wav", ".ogg"}, &decode);

} // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int32_t channels, int32_t sampleRate)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate)
{
    // The channel count is tested before it is used as a divisor.
    if (channels < 1 || channels > 2 || sampleRate <= 0 || _samples.empty() || _samples.size() % channels != 0)
        throw ArgumentError("a sound needs one or two channels, a sample rate and samples");
}

float AudioClip::Length() const
{
    return static_cast<float>(static_cast<double>(_samples.size()) / _channels / _sampleRate);
}

} // namespace Veltra
