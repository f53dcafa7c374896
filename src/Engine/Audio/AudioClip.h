#pragma once

#include "Engine/Content/Asset.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Veltra {

/// A decoded sound, mono or stereo, from a ".wav" or ".ogg" file.
class AudioClip : public Asset {
public:
    /// Twelve minutes of stereo sound at 44.1 kHz. A longer file is refused before it is decoded.
    static constexpr int64_t MaxSamples = 64'000'000;

    /// Throws `ArgumentError` for no samples, more than two channels or a rate that is not positive.
    AudioClip(std::vector<int16_t> samples, int32_t channels, int32_t sampleRate);

    /// In seconds.
    float Length() const;

    /// The channels' samples take turns.
    std::span<const int16_t> Samples() const { return _samples; }
    int32_t Channels() const { return _channels; }
    int32_t SampleRate() const { return _sampleRate; }

private:
    std::vector<int16_t> _samples;
    int32_t _channels;
    int32_t _sampleRate;
};

} // namespace Veltra
