/*
 * Opens one OpenAL device and context for all voices: a real one if there is a window and a sign
 * of a sound system, otherwise a loopback device that renders into a buffer. Only `Open` creates
 * it; `Advance` and `LastMix` do without when there is none. In loopback, sound moves on just as
 * far as `Advance` asks.
 */
#include "Engine/Audio/AudioDevice.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/RunState.h"
#include "Engine/Render/Display.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <filesystem>

namespace Veltra {

namespace {

RunState<std::shared_ptr<AudioDevice>> shared;

// Asks `IfMade` first, so that a mere look does not create the shared slot.
AudioDevice* openDevice()
{
    return shared.IfMade() ? shared->get() : nullptr;
}

/// Asked first, because the system's sound library fills standard error with complaints when it finds no card.
bool machineHasSound()
{
    // The overload with an error code makes a path that cannot be examined count as absent instead
    // of throwing.
    const auto exists = [](const std::filesystem::path& path) {
        std::error_code ignored;
        return std::filesystem::exists(path, ignored);
    };
    const char* session = std::getenv("XDG_RUNTIME_DIR");
    return exists("/dev/snd/by-path") || exists("/dev/snd/controlC0") || std::getenv("PULSE_SERVER") ||
           std::getenv("ALSOFT_DRIVERS") || (session && exists(std::filesystem::path(session) / "pulse/native"));
}

} // namespace

struct AudioDevice::Connection {
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;

    /// Takes over `device`, which may be null. Null when it is of no use.
    static std::unique_ptr<Connection> To(ALCdevice* device, const ALCint* attributes)
    {
        if (!device)
            return nullptr;
        auto connection = std::make_unique<Connection>();
        connection->Device = device;
        connection->Context = alcCreateContext(device, attributes);
        // Returning null destroys `connection`, whose destructor closes the device, so a failed
        // attempt leaves nothing open.
        if (!connection->Context || !alcMakeContextCurrent(connection->Context))
            return nullptr;
        return connection;
    }

    ~Connection()
    {
        // The order matters: a context must not be current when it is destroyed, and a device can
        // be closed only once its contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (Context)
            alcDestroyContext(Context);
        alcCloseDevice(Device);
    }
};

std::shared_ptr<AudioDevice> AudioDevice::Open()
{
    // If the constructor throws, the slot stays empty and the next call tries again.
    if (!*shared)
        shared->reset(new AudioDevice());
    return *shared;
}

void AudioDevice::Advance(float seconds)
{
    AudioDevice* device = openDevice();
    if (!device || !device->_mixesInMemory)
        return;

    // Part frames are carried over so that the mix does not drift from the clock. Two steps of
    // 0.016 s are 705.6 frames each: the first mixes 705 and owes 0.6, the second mixes 706 and
    // owes 0.2.
    const double frames = device->_framesOwed + static_cast<double>(seconds) * MixRate;
    const auto wholeFrames = static_cast<ALCsizei>(frames);
    device->_framesOwed = frames - wholeFrames;
    // Two floats per frame, to match the stereo float format that the constructor asks for; the
    // renderer writes that much whatever the buffer's size.
    device->_lastMix.resize(2 * static_cast<size_t>(wholeFrames));
    alcRenderSamplesSOFT(device->_connection->Device, device->_lastMix.data(), wholeFrames);
}

std::span<const float> AudioDevice::LastMix()
{
    const AudioDevice* device = openDevice();
    // The span views the device's own buffer, so it holds only until the next `Advance`.
    return device ? device->_lastMix : std::span<const float>();
}

AudioDevice::AudioDevice()
{
    if (Display::HasWindow() && machineHasSound())
        _connection = Connection::To(alcOpenDevice(nullptr), nullptr);
    if (_connection)
        return;

    // Key and value pairs, passed on as one flat list that the zeros end.
    const ALCint plainStereo[][2] = {{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT},
                                     {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT},
                                     {ALC_FREQUENCY, MixRate},
                                     {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE},
                                     {0, 0}};
    _mixesInMemory = true;
    _connection = Connection::To(alcLoopbackOpenDeviceSOFT(nullptr), plainStereo[0]);
    if (!_connection)
        throw InvalidOperationError("No sound device can be opened.");
}

AudioDevice::~AudioDevice() = default;

} // namespace Veltra
