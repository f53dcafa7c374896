#pragma once

#include <memory>
#include <span>
#include <vector>

namespace Veltra {

/// Where voices are mixed: the sound card, or memory when the application is headless or the machine has no card.
/// In memory nothing is heard, and voices advance by the engine's unscaled clock.
class AudioDevice {
public:
    static constexpr int MixRate = 44100;

    /// The device, opened on first use. Every voice shares it, so it closes after the last of them.
    static std::shared_ptr<AudioDevice> Open();

    /// Mixes the next `seconds` of sound, when the device is open and mixes in memory.
    static void Advance(float seconds);

    /// What the last `Advance` mixed, as pairs of left and right samples. Empty with a sound card.
    static std::span<const float> LastMix();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

private:
    struct Connection;

    AudioDevice();

    std::unique_ptr<Connection> _connection;
    bool _mixesInMemory = false;
    double _framesOwed = 0;
    std::vector<float> _lastMix;
};

} // namespace Veltra
