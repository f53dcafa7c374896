#pragma once

#include <memory>

namespace Veltra {

class AudioClip;
class AudioDevice;

/// One playback of a clip, which lasts until the clip ends or the voice is destroyed.
/// When the device has no voice to spare, it is finished from the start.
class Voice {
public:
    Voice(const AudioClip& clip, float startSeconds, bool loop, float gain);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    bool IsPlaying() const;
    bool IsPaused() const;
    bool IsFinished() const { return !IsPlaying() && !IsPaused(); }

    /// In seconds from the start of the clip.
    float Position() const;

    void SetPosition(float seconds);
    void SetLoop(bool loop);
    void SetGain(float gain);
    void Pause();
    void Resume();

private:
    int state() const;

    std::shared_ptr<AudioDevice> _device;
    unsigned _buffer = 0;
    unsigned _source = 0;
};

} // namespace Veltra
