/*
 * Plays a clip through one OpenAL source with a buffer of its own. The constructor fills the
 * buffer and starts the sound, and the other methods act on the source directly. Whether it plays
 * or pauses is asked of OpenAL each time, not stored.
 */
#include "Engine/Audio/Voice.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"

#include <AL/al.h>

namespace Veltra {

Voice::Voice(const AudioClip& clip, float startSeconds, bool loop, float gain) : _device(AudioDevice::Open())
{
    alGenSources(1, &_source);
    // No buffer is made without a source, so the destructor can test the source alone.
    if (_source == 0)
        return;

    alGenBuffers(1, &_buffer);
    alBufferData(_buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.Samples().data(),
                 static_cast<ALsizei>(clip.Samples().size_bytes()), clip.SampleRate());
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_buffer));
    SetLoop(loop);
    SetGain(gain);
    SetPosition(startSeconds);
    alSourcePlay(_source);
}

Voice::~Voice()
{
    if (_source == 0)
        return;
    // OpenAL refuses to delete a buffer that a source still uses.
    alDeleteSources(1, &_source);
    alDeleteBuffers(1, &_buffer);
}

bool Voice::IsPlaying() const
{
    return state() == AL_PLAYING;
}

bool Voice::IsPaused() const
{
    return state() == AL_PAUSED;
}

float Voice::Position() const
{
    ALfloat seconds = 0;
    alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void Voice::SetPosition(float seconds)
{
    alSourcef(_source, AL_SEC_OFFSET, seconds);
}

void Voice::SetLoop(bool loop)
{
    alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::SetGain(float gain)
{
    alSourcef(_source, AL_GAIN, gain);
}

void Voice::Pause()
{
    alSourcePause(_source);
}

void Voice::Resume()
{
    // Playing a source that already plays would restart it from the beginning.
    if (IsPaused())
        alSourcePlay(_source);
}

int Voice::state() const
{
    // Stays as it is when there is no valid source, which makes such a voice finished.
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace Veltra
