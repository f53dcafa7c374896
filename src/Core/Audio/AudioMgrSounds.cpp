// Pooled sounds and one-shots.

#include "Core/Audio/AudioMgr.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Tween/Tweens.h"

#include <limits>

namespace Veltra::Core {

namespace {
// Lies outside the pool's indexes, so passing it to StopSound or StopSoundFade does nothing.
constexpr int32_t NoSound = -1;
}

void AudioMgr::PlaySound(std::string soundName, bool loop, AudioChannel channel)
{
    PlaySoundAsync(std::move(soundName), loop, channel).Forget();
}

Task<int32_t> AudioMgr::PlaySoundAsync(std::string soundName, bool loop, AudioChannel channel)
{
    if (_isSoundMute || !isRunning())
        co_return NoSound;

    try {
        const ClipPointer clip = co_await loadClip(soundName);
        // Asked again because the player may have muted sounds, or the manager may have shut down,
        // while the clip was loading.
        if (_isSoundMute || !isRunning())
            co_return NoSound;
        if (!clip) {
            VLOG_WARNING_LINE("Sound not found: " + soundName);
            co_return NoSound;
        }

        const AudioSoundConfig config = configOf(soundName, channel, loop);
        // Nothing is awaited from here to Play, so no other sound can be given the same source in
        // between.
        const int32_t soundId = GetOrCreateSoundSource();
        // A fade left from the source's previous sound would go on lowering the new one and stop
        // it at the end.
        KillSoundStopFade(soundId);
        AudioSource& source = *_soundSources[soundId];
        // Every setting is written anew, since a pooled source still has those of its last sound.
        source.SetGroup(groupOf(config.Channel));
        source.SetClip(clip);
        source.SetVolume(config.Volume);
        source.SetLoop(config.Loop);
        source.Play();

        if (EnableSoundLog())
            VLOG_INFO(
                Format("[AudioMgr] PlaySound: <b>{0}</b>, channel: <b>{1}</b>, volume: <b>{2}</b>, loop: <b>{3}</b>",
                       soundName, config.Channel, config.Volume, config.Loop));
        co_return soundId;
    } catch (const std::exception& error) {
        VLOG_ERROR_LINE("PlaySoundAsync error: " + soundName + " - " + error.what());
        co_return NoSound;
    }
}

// Does not end a fade started by StopSoundFade; that one runs out by itself or is killed when the
// id is given out again.
void AudioMgr::StopSound(int32_t soundId)
{
    if (const Ref<AudioSource> source = soundSource(soundId))
        source->Stop();
}

void AudioMgr::StopSoundFade(int32_t soundId, float duration)
{
    if (duration <= 0)
        return StopSound(soundId);
    const Ref<AudioSource> source = soundSource(soundId);
    if (!source || !source->IsPlaying())
        return;

    KillSoundStopFade(soundId);
    // Stops before restoring the volume; the other way round, the sound would jump back up for a
    // moment. A sound faded from 0.6 leaves its source at 0.6, not at 0.
    const auto finish = [this, soundId, source, volumeBeforeFade = source->Volume()] {
        source->Stop();
        source->SetVolume(volumeBeforeFade);
        _soundStopFadeTweeners.erase(soundId);
    };
    _soundStopFadeTweeners[soundId] =
        Tweens::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, 0.0f, duration)
            .WithEase(Ease::Linear)
            .OnComplete({this, finish});
}

void AudioMgr::StopAllSound()
{
    for (int32_t soundId = 0; soundId < soundPoolSize(); ++soundId)
        StopSound(soundId);
}

void AudioMgr::PlayOneShotSound(std::string soundName, float volumeScale, AudioChannel channel)
{
    PlayOneShotSoundAsync(std::move(soundName), volumeScale, std::nullopt, channel).Forget();
}

void AudioMgr::PlayOneShotSoundWithVolume(std::string soundName, std::optional<float> volumeOverride,
                                          AudioChannel channel)
{
    // The scale of 1 counts only when the override is empty; the sound then plays at its
    // configured volume.
    PlayOneShotSoundAsync(std::move(soundName), 1, volumeOverride, channel).Forget();
}

void AudioMgr::StopAllOneShotSound()
{
    for (const auto& [channel, source] : _oneShotSources)
        if (source)
            source->Stop();
}

Task<> AudioMgr::PlayOneShotSoundAsync(std::string soundName, float volumeScale, std::optional<float> volumeOverride,
                                       AudioChannel channel)
{
    if (_isSoundMute || !isRunning())
        co_return;

    try {
        const ClipPointer clip = co_await loadClip(soundName);
        if (_isSoundMute || !isRunning())
            co_return;
        if (!clip) {
            VLOG_WARNING_LINE("OneShot sound not found: " + soundName);
            co_return;
        }

        // One-shots do not loop, and the Loop of a resolver's answer is not read here.
        const AudioSoundConfig config = configOf(soundName, channel, false);
        // A scale of 0.5 on a configured 0.8 gives 0.4, while an override of 0.9 gives 0.9
        // whatever the configuration says.
        const float volume = volumeOverride.value_or(volumeScale * config.Volume);
        const auto source = _oneShotSources.find(config.Channel);
        // The resolver may have moved the sound to another channel; one without a one-shot source
        // drops it silently.
        if (source == _oneShotSources.end())
            co_return;
        source->second->PlayOneShot(*clip, volume);

        if (EnableSoundLog())
            VLOG_INFO(Format("[AudioMgr] PlayOneShotSound: <b>{0}</b>, channel: <b>{1}</b>, volume: <b>{2}</b>",
                             soundName, config.Channel, volume));
    } catch (const std::exception& error) {
        VLOG_ERROR_LINE("PlayOneShotSound error: " + soundName + " - " + error.what());
    }
}

AudioSoundConfig AudioMgr::configOf(const std::string& soundName, AudioChannel channel, bool loop) const
{
    // Without a resolver, or without an answer from it, the caller's channel and loop hold, at
    // full volume.
    const auto resolved = _configResolver ? _configResolver(soundName) : std::nullopt;
    return resolved.value_or(AudioSoundConfig(channel, 1, loop));
}

// Prefers an idle source, then a new one while the pool is below its maximum, and only then takes
// a busy one.
int32_t AudioMgr::GetOrCreateSoundSource()
{
    const std::optional<int32_t> idle = findIdleSource();
    if (!idle && soundPoolSize() < MaxSoundPoolSize) {
        _soundSources.push_back(addSource(AudioChannel::Sound));
        VLOG_LINE(Format("Sound pool expanded to {0}", soundPoolSize()));
        // An id is an index into the pool. New sources go to the end, so ids given out earlier
        // stay valid.
        return soundPoolSize() - 1;
    }

    const int32_t taken = idle ? *idle : findSourceToSteal();
    // The next search starts behind the source just taken, so reuse goes round the pool: in a pool
    // of 8, taking 7 leads back to 0.
    _currSoundIndex = (taken + 1) % soundPoolSize();
    return taken;
}

std::optional<int32_t> AudioMgr::findIdleSource() const
{
    for (int32_t i = 0; i < soundPoolSize(); ++i) {
        // With a start of 6 in a pool of 8, the order is 6, 7, 0 and so on up to 5.
        const int32_t index = (i + _currSoundIndex) % soundPoolSize();
        if (!_soundSources[index]->IsPlaying())
            return index;
    }
    return std::nullopt;
}

int32_t AudioMgr::findSourceToSteal() const
{
    // Stands when every source loops, so that even then one gives way.
    int32_t candidate = _currSoundIndex;
    float leastRemaining = std::numeric_limits<float>::max();
    for (int32_t index = 0; index < soundPoolSize(); ++index) {
        const AudioSource& source = *_soundSources[index];
        // A source without a clip has nothing to lose, and the length below could not be read from
        // it.
        if (!source.Clip())
            return index;
        // A 10 s clip at 9 s has 1 s left and gives way before a 3 s clip at 1 s, which has 2 s.
        // Looping sounds are passed over, as they have no end to be near to.
        const float remaining = source.Clip()->Length() - source.Position();
        if (!source.Loop() && remaining < leastRemaining) {
            leastRemaining = remaining;
            candidate = index;
        }
    }
    return candidate;
}

Ref<AudioSource> AudioMgr::soundSource(int32_t soundId) const
{
    return soundId >= 0 && soundId < soundPoolSize() ? _soundSources[soundId] : nullptr;
}

void AudioMgr::KillSoundStopFade(int32_t soundId)
{
    // The entry leaves the map before the tween is killed; an id without a fade is simply ignored.
    if (const auto filed = _soundStopFadeTweeners.extract(soundId))
        filed.mapped().Kill();
}

} // namespace Veltra::Core
