#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <vector>

namespace Veltra {

class Voice;
struct FrameSystem;

/// Plays one clip that can be paused, looped and positioned, and any number of overlapping one-shots. Sound is
/// independent of the time scale. A source that is not active and enabled is stopped and plays nothing.
class AudioSource : public Component {
public:
    /// Whether the clip plays each time the source is enabled.
    bool PlayOnWake = false;

    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    /// Another clip ends the play of the present one.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// Within 0..1. It applies to the one-shots too, as does the group.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    const MixerGroup& Group() const { return _group; }
    void SetGroup(MixerGroup group) { _group = std::move(group); }

    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);

    /// Seconds into the clip. Set on a stopped source, it is where the next `Play` starts. A position outside the
    /// clip counts as 0.
    float Position() const;
    void SetPosition(float seconds);

    /// Whether the clip sounds: not while it is paused, and not for one-shots.
    bool IsPlaying() const;

    /// Starts the clip anew, if there is one.
    void Play();

    void Pause();
    /// Goes on with a paused clip, and does nothing otherwise.
    void Resume();

    /// Ends the clip and the one-shots.
    void Stop();

    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        std::unique_ptr<Voice> Playback;
        float VolumeScale;
    };

    static const FrameSystem _system;

    float gain() const { return m_Volume * _group.Gain(); }
    bool hasVoices() const { return _voice || !_oneShots.empty(); }
    void refreshVoices();

    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1;
    bool m_Loop = false;

    MixerGroup _group;
    float _startPosition = 0;
    std::unique_ptr<Voice> _voice;
    std::vector<OneShot> _oneShots;

    VELTRA_COMPONENT(AudioSource, Component, PlayOnWake, m_Clip, m_Volume, m_Loop)
};

} // namespace Veltra
