/*
 * Plays a component's clip on one voice and each one-shot on a voice of its own, so that they can
 * overlap. Whatever starts a sound also enters the source in `soundingSources`, through which
 * finished voices are dropped and gains renewed at the end of the frame. `_startPosition` holds
 * the place to start from while no unfinished voice exists.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/Voice.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Host/Time.h"
#include "Engine/Scene/BusyList.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra {

VELTRA_REGISTER(AudioSource)

namespace {
BusyList<AudioSource> soundingSources;
}

// Gains are renewed before the device advances, so a mix in memory already has this frame's
// levels.
const FrameSystem AudioSource::_system{FramePhase::EndOfFrame, [] {
                                           soundingSources.Advance(&AudioSource::refreshVoices,
                                                                   &AudioSource::hasVoices);
                                           AudioDevice::Advance(Time::UnscaledDelta());
                                       }};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    // Setting the same clip again leaves its playback alone; another clip ends it and rewinds,
    // while one-shots sound on.
    if (clip == m_Clip)
        return;
    m_Clip = std::move(clip);
    _voice.reset();
    _startPosition = 0;
}

void AudioSource::SetVolume(float volume)
{
    // Voices that already sound are not told here; `refreshVoices` sets their gain.
    m_Volume = Clamp01(volume);
}

void AudioSource::SetLoop(bool loop)
{
    m_Loop = loop;
    if (_voice)
        _voice->SetLoop(loop);
}

float AudioSource::Position() const
{
    return _voice && !_voice->IsFinished() ? _voice->Position() : _startPosition;
}

void AudioSource::SetPosition(float seconds)
{
    // Anything outside the clip means its start: with a clip of 2 seconds, 1.5 stays, but 2 and -1
    // become 0.
    const float position = m_Clip && seconds > 0 && seconds < m_Clip->Length() ? seconds : 0;
    if (_voice && !_voice->IsFinished())
        _voice->SetPosition(position);
    else
        _startPosition = position;
}

bool AudioSource::IsPlaying() const
{
    return _voice && _voice->IsPlaying();
}

void AudioSource::Play()
{
    if (!m_Clip || !IsActiveAndEnabled())
        return;
    // Lets go of the old voice first; the assignment alone would build the new one while the old
    // still exists.
    _voice.reset();
    // The start position serves one playback, so the next `Play` begins at 0 unless it is set
    // again.
    _voice = std::make_unique<Voice>(*m_Clip, std::exchange(_startPosition, 0), m_Loop, gain());
    soundingSources.Add(this);
}

void AudioSource::Pause()
{
    if (_voice)
        _voice->Pause();
}

void AudioSource::Resume()
{
    if (!_voice)
        return;
    // Set before resuming, so that the first sound after the pause has the present level.
    _voice->SetGain(gain());
    _voice->Resume();
}

void AudioSource::Stop()
{
    _voice.reset();
    _oneShots.clear();
    _startPosition = 0;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale)
{
    if (!IsActiveAndEnabled())
        return;
    // Negative scales become silence, and scales above 1 are let through. The scale is kept with
    // the voice because `refreshVoices` multiplies it in again.
    const float scale = std::max(0.0f, volumeScale);
    _oneShots.push_back({std::make_unique<Voice>(clip, 0, false, gain() * scale), scale});
    soundingSources.Add(this);
}

void AudioSource::OnEnable()
{
    if (PlayOnWake)
        Play();
}

void AudioSource::OnDisable()
{
    // Ends the one-shots too and forgets the position, so enabling again does not pick up where
    // the sound broke off.
    Stop();
}

void AudioSource::refreshVoices()
{
    if (_voice && _voice->IsFinished())
        _voice.reset();
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.Playback->IsFinished(); });

    const float level = gain();
    if (_voice)
        _voice->SetGain(level);
    for (const OneShot& shot : _oneShots)
        shot.Playback->SetGain(level * shot.VolumeScale);
}

} // namespace Veltra
