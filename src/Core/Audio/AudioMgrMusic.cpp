// Music. An operation writes the current name before it awaits its clip, and uses the clip only while the name is
// still its own.

#include "Core/Audio/AudioMgr.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Async/Wait.h"
#include "Engine/Tween/Tweens.h"

#include <cmath>

namespace Veltra::Core {

namespace {

// Accepts a null source, so callers need no check of their own. Dropping the clip matters as much
// as stopping: ResumeMusic will not start a source that has none.
void stopAndEmpty(const Ref<AudioSource>& source)
{
    if (!source)
        return;
    source->Stop();
    source->SetClip(nullptr);
}

Tween fadeToSilence(const Ref<AudioSource>& source, float duration)
{
    return Tweens::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, 0.0f, duration);
}

} // namespace

void AudioMgr::PlayMusic(std::string musicName, bool loop)
{
    PlayMusicAsync(std::move(musicName), loop).Forget();
}

Task<> AudioMgr::PlayMusicAsync(std::string musicName, bool loop)
{
    // The name is already the new one while its clip loads, so a second request for it ends here
    // if the old piece still sounds, and its loop flag is ignored.
    if (!_musicSource || (_currentMusicName == musicName && _musicSource->IsPlaying()))
        co_return;

    KillMusicFadesAndCleanupAlt();
    _currentMusicName = musicName;
    _musicSource->SetLoop(loop);
    // While muted, only the name and the loop flag are kept and nothing is loaded. Emptying the
    // source keeps ResumeMusic from bringing back the previous piece.
    if (_isMusicMute)
        co_return stopAndEmpty(_musicSource);
    if (!isRunning())
        co_return;

    try {
        const ClipPointer clip = co_await loadMusic(musicName);
        // If "a" is asked for and then "b" during the load, the name is "b" when the clip of "a"
        // arrives, and that clip is dropped.
        if (!clip || _currentMusicName != musicName)
            co_return;
        // Muted during the load: a piece started now would stay at volume 0 after unmuting.
        if (_isMusicMute)
            co_return stopAndEmpty(_musicSource);
        _musicSource->SetClip(clip);
        _musicSource->SetVolume(musicLevel());
        _musicSource->Play();
    } catch (const std::exception& error) {
        VLOG_ERROR_LINE("PlayMusicAsync error: " + musicName + " - " + error.what());
    }
}

Task<> AudioMgr::FadeOutMusicAsync(float duration)
{
    if (!_musicSource || !_musicSource->IsPlaying())
        co_return;

    KillMusicFadesAndCleanupAlt();
    const std::string fadingName = _currentMusicName;
    _fadeOutTweener = fadeToSilence(_musicSource, duration);
    const bool hasFadedOut = co_await _fadeOutTweener.Ended();
    // The name is compared as well because PushMusicAsync changes it while this fade is still
    // running. The fade can then complete with the pushed piece still loading, and StopMusic would
    // clear that piece's name.
    if (hasFadedOut && _currentMusicName == fadingName)
        StopMusic();
}

void AudioMgr::StopMusic()
{
    KillMusicFadesAndCleanupAlt();
    stopAndEmpty(_musicSource);
    // This also calls off a load in flight, whose name check fails once its clip arrives.
    _currentMusicName.clear();
}

void AudioMgr::PauseMusic()
{
    if (!_musicSource)
        return;
    // Pausing comes first because the cleanup sets the source back to the full music level, and
    // that jump would be heard at the end of a half-finished fade.
    _musicSource->Pause();
    KillMusicFadesAndCleanupAlt();
}

void AudioMgr::ResumeMusic()
{
    if (!_musicSource || _musicSource->IsPlaying() || !_musicSource->Clip())
        return;
    // The source may still hold the 0 that a cleanup gave it while music was muted.
    _musicSource->SetVolume(musicLevel());
    _musicSource->Resume();
}

void AudioMgr::PushMusic(std::string musicName, bool loop, float fadeOut, float fadeIn)
{
    PushMusicAsync(std::move(musicName), loop, fadeOut, fadeIn).Forget();
}

Task<> AudioMgr::PushMusicAsync(std::string musicName, bool loop, float fadeOut, float fadeIn)
{
    if (!_musicSource || !isRunning())
        co_return;

    // Taken at the call, before the load: if the old piece stands at 10 s and the load takes 2 s,
    // popping returns to 10 s. The clip is null when the old piece was muted or had not loaded
    // yet.
    const MusicStackEntry interrupted{std::exchange(_currentMusicName, musicName), _musicSource->Clip(),
                                      _musicSource->Position(), _musicSource->Loop()};
    try {
        const ClipPointer clip = co_await loadMusic(musicName);
        if (clip && _currentMusicName == musicName) {
            // Filed only once the new clip is there, so a push whose load fails or is overtaken
            // leaves the stack untouched.
            _musicStack.push_back(interrupted);
            co_return co_await switchMusicAsync(clip, loop, fadeOut, fadeIn, 0);
        }
    } catch (const std::exception& error) {
        VLOG_ERROR_LINE("PushMusicAsync error: " + musicName + " - " + error.what());
    }
    // Reached when the push came to nothing. The old name returns only if no newer operation has
    // written its own meanwhile.
    if (_currentMusicName == musicName)
        _currentMusicName = interrupted.Name;
}

void AudioMgr::PopMusic(float fadeOut, float fadeIn)
{
    PopMusicAsync(fadeOut, fadeIn).Forget();
}

Task<> AudioMgr::PopMusicAsync(float fadeOut, float fadeIn)
{
    if (!_musicSource || !isRunning())
        co_return;
    if (_musicStack.empty())
        co_return StopMusic();

    // The entry leaves the stack before any load, so pops that overlap take different entries.
    MusicStackEntry entry = std::move(_musicStack.back());
    _musicStack.pop_back();
    // The push came when no piece was current, so going back means silence.
    if (entry.Name.empty())
        co_return StopMusic();

    _currentMusicName = entry.Name;
    try {
        // An entry filed without a clip is loaded by its name now.
        if (!entry.Clip)
            entry.Clip = co_await loadMusic(entry.Name);
        if (entry.Clip && _currentMusicName == entry.Name)
            co_await switchMusicAsync(entry.Clip, entry.Loop, fadeOut, fadeIn, entry.Time);
    } catch (const std::exception& error) {
        VLOG_ERROR_LINE("PopMusicAsync error: " + entry.Name + " - " + error.what());
    }
}

Task<AudioMgr::ClipPointer> AudioMgr::loadMusic(std::string musicName)
{
    const ClipPointer clip = co_await loadClip(musicName);
    // A shutdown during the load also answers null, but without the warning, since the clip may
    // well exist.
    if (!isRunning())
        co_return nullptr;
    if (!clip)
        VLOG_WARNING_LINE("Music not found: " + musicName);
    co_return clip;
}

Task<> AudioMgr::switchMusicAsync(ClipPointer clip, bool loop, float fadeOut, float fadeIn, float startTime)
{
    // An empty source is what makes unmuting start the current piece.
    if (_isMusicMute)
        stopAndEmpty(_musicSource);
    else
        co_await CrossfadeToAsync(std::move(clip), loop, fadeOut, fadeIn, startTime);
}

Task<> AudioMgr::CrossfadeToAsync(ClipPointer clip, bool loop, float fadeOut, float fadeIn, float startTime)
{
    KillMusicFadesAndCleanupAlt();
    // The cleanup has left the spare source silent and empty, so it can take over as the main one.
    // The old piece stays in the other source only for its fade.
    std::swap(_musicSource, _musicSourceAlt);
    fadeOutSource(_musicSourceAlt, fadeOut);

    _musicSource->SetClip(std::move(clip));
    _musicSource->SetLoop(loop);
    _musicSource->SetPosition(startTime);
    // The volume is set before Play, so a piece that fades in does not start with a burst at full
    // level.
    fadeInSource(_musicSource, fadeIn);
    _musicSource->Play();

    const float longerFade = std::max(fadeOut, fadeIn);
    if (longerFade <= 0)
        co_return;
    try {
        // Only the task waits here; the tweens do the fading. The time is cut to whole
        // milliseconds: 1.2345 s becomes 1.234 s.
        co_await Delay(std::trunc(longerFade * 1000) / 1000, Clock::Scaled, _cts->Token());
    } catch (const CancelledError&) {
        // The manager is gone, and its fades with it.
    }
}

void AudioMgr::fadeOutSource(const Ref<AudioSource>& source, float duration)
{
    // Without a fade, or with nothing sounding, the source is emptied at once instead of at the
    // end of the tween.
    if (duration > 0 && source->IsPlaying())
        _fadeOutTweener = fadeToSilence(source, duration).OnComplete([source] { stopAndEmpty(source); });
    else
        stopAndEmpty(source);
}

void AudioMgr::fadeInSource(const Ref<AudioSource>& source, float duration)
{
    if (duration <= 0)
        return source->SetVolume(musicLevel());

    // The level is read at every step, so that a volume chosen during the fade is the one it ends at.
    const auto setShare = [this, source](float share) { source->SetVolume(share * musicLevel()); };
    // Silences the source before the tween's first step. Later, a share of 0.5 at a music volume
    // of 0.8 gives 0.4.
    setShare(0);
    _musicFadeInTweener = Tweens::Value(0.0f, 1, duration, {this, setShare}).WithTarget(source);
}

void AudioMgr::KillMusicFadesAndCleanupAlt()
{
    std::exchange(_fadeOutTweener, {}).Kill();
    std::exchange(_musicFadeInTweener, {}).Kill();
    stopAndEmpty(_musicSourceAlt);
    if (_musicSourceAlt)
        _musicSourceAlt->SetVolume(0);
    if (_musicSource)
        _musicSource->SetVolume(musicLevel());
}

} // namespace Veltra::Core
