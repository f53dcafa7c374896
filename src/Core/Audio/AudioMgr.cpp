// Set-up, settings, the mixer and loading. AudioMgrSounds.cpp and AudioMgrMusic.cpp do the playing.

#include "Core/Audio/AudioMgr.h"

#include "Core/Asset/AssetLink.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Async/Wait.h"
#include "Engine/Host/PreferenceStore.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <cmath>

namespace Veltra::Core {

VELTRA_REGISTER(AudioMgr)

namespace {

/// The volume that comes to `MutedDb`.
constexpr float QuietestVolume = 0.0001f;

RunState<bool> isSoundLogEnabled;

void saveVolume(const char* key, float volume)
{
    PreferenceStore::SetFloat(key, volume);
    PreferenceStore::Save();
}

void saveMute(const char* key, bool isMute)
{
    PreferenceStore::SetInt(key, isMute ? 1 : 0);
    PreferenceStore::Save();
}

} // namespace

bool AudioMgr::EnableSoundLog()
{
    return *isSoundLogEnabled;
}

void AudioMgr::SetEnableSoundLog(bool isEnabled)
{
    *isSoundLogEnabled = isEnabled;
}

void AudioMgr::Init()
{
    // A repeated Init cancels whatever still hangs on the earlier source before replacing it.
    if (_cts)
        _cts->Cancel();
    _cts.emplace();
    createSources();
    // Has to come before ApplyAllVolumes, which sends the loaded values to the mixer.
    loadSettings();
    ApplyAllVolumes();
}

void AudioMgr::SetAudioMixer(std::shared_ptr<AudioMixer> mixer, MixerGroup musicGroup, MixerGroup soundGroup,
                             MixerGroup priorityGroup, MixerGroup ambientGroup)
{
    _audioMixer = std::move(mixer);
    _musicGroup = std::move(musicGroup);
    _soundGroup = std::move(soundGroup);
    // Priority and ambient sounds share the sound group when they have none of their own, so
    // _soundGroup must be assigned before these two lines.
    _priorityGroup = priorityGroup ? std::move(priorityGroup) : _soundGroup;
    _ambientGroup = ambientGroup ? std::move(ambientGroup) : _soundGroup;

    // Sources that already exist took the groups known at their creation and must be moved to the
    // new ones. Before Init the music sources are still null, hence the check.
    const auto route = [this](const Ref<AudioSource>& source, AudioChannel channel) {
        if (source)
            source->SetGroup(groupOf(channel));
    };
    route(_musicSource, AudioChannel::Music);
    route(_musicSourceAlt, AudioChannel::Music);
    for (const Ref<AudioSource>& source : _soundSources)
        route(source, AudioChannel::Sound);
    for (const auto& [channel, source] : _oneShotSources)
        route(source, channel);
    // Without a mixer ApplyMixerVolume does nothing, so levels chosen earlier reach the mixer only
    // now.
    ApplyAllVolumes();
}

void AudioMgr::TransitionToSnapshot(const std::string& snapshotName, float transitionTime)
{
    if (!_audioMixer)
        VLOG_WARNING_LINE("AudioMixer not configured, cannot transition snapshot");
    else if (const MixerSnapshot* snapshot = _audioMixer->FindSnapshot(snapshotName))
        _audioMixer->MoveTo(*snapshot, transitionTime);
    else
        VLOG_WARNING_LINE("Snapshot not found: " + snapshotName);
}

void AudioMgr::TransitionToSnapshots(const std::vector<const MixerSnapshot*>& snapshots,
                                     const std::vector<float>& weights, float transitionTime)
{
    // Weights belong to snapshots by index, so lists of different lengths are refused, as is an
    // empty one.
    if (!_audioMixer)
        VLOG_WARNING_LINE("AudioMixer not configured");
    else if (snapshots.empty() || snapshots.size() != weights.size())
        VLOG_WARNING_LINE("Invalid snapshots or weights");
    else
        _audioMixer->MoveTo(snapshots, weights, transitionTime);
}

void AudioMgr::SetMasterVolume(float volume)
{
    _masterVolume = Clamp01(volume);
    ApplyMixerVolume(MixerMasterVolume, _masterVolume);
    saveVolume(MasterVolumeKey, _masterVolume);
}

void AudioMgr::SetSoundVolume(float volume)
{
    _soundVolume = Clamp01(volume);
    applySoundVolume();
    saveVolume(SoundVolumeKey, _soundVolume);
}

void AudioMgr::SetMusicVolume(float volume)
{
    _musicVolume = Clamp01(volume);
    ApplyMixerVolume(MixerMusicVolume, musicLevel());
    // While a fade-in is active the source's volume is left alone, so as not to disturb the fade.
    if (_musicSource && !_musicFadeInTweener.IsActive())
        _musicSource->SetVolume(musicLevel());
    saveVolume(MusicVolumeKey, _musicVolume);
}

void AudioMgr::SetMusicMute(bool isMute)
{
    // The exchange stores the new state and returns the old one, so a call that changes nothing
    // neither saves nor touches playback.
    if (std::exchange(_isMusicMute, isMute) == isMute)
        return;
    saveMute(MusicMuteKey, isMute);
    ApplyMixerVolume(MixerMusicVolume, musicLevel());

    if (isMute)
        return PauseMusic();
    if (_currentMusicName.empty())
        return;
    // Unmuting resumes the clip still on the source; if there is none, the remembered name is
    // played afresh.
    if (_musicSource && _musicSource->Clip())
        ResumeMusic();
    else
        PlayMusic(_currentMusicName);
}

void AudioMgr::SetSoundMute(bool isMute)
{
    if (std::exchange(_isSoundMute, isMute) == isMute)
        return;
    saveMute(SoundMuteKey, isMute);
    applySoundVolume();
    // Sounds are stopped where music is paused, and unmuting has no step that brings them back.
    if (isMute) {
        StopAllSound();
        StopAllOneShotSound();
    }
}

// A failed load is only logged, so one bad name does not fail a whole PreloadSounds batch. The
// load stays in _clipLoads, where a later loadClip of the same name finds it.
Task<> AudioMgr::PreloadSound(std::string soundName)
{
    if (soundName.empty())
        co_return;
    try {
        co_await loadClip(soundName);
    } catch (const std::exception& error) {
        VLOG_WARNING_LINE("[AudioMgr] PreloadSound 失败: " + soundName + ", ex=" + error.what());
    }
}

Task<> AudioMgr::PreloadSounds(std::vector<std::string> soundNames)
{
    // The loads are gathered first and awaited together. A name listed twice shares one load,
    // unless the first has already failed.
    std::vector<Task<>> loads;
    for (const std::string& soundName : soundNames)
        loads.push_back(PreloadSound(soundName));
    return WhenAll(loads);
}

Task<> AudioMgr::PreloadSoundsByLabel(std::string label)
{
    if (label.empty())
        co_return;
    try {
        // These clips are not entered in _clipLoads, so a later loadClip by name still goes
        // through AssetLink once.
        co_await AssetLink::LoadByLabelAsync<AudioClip>(label, Owner());
    } catch (const std::exception& error) {
        VLOG_WARNING_LINE("[AudioMgr] PreloadSoundsByLabel 失败: " + label + ", ex=" + error.what());
    }
}

void AudioMgr::OnDestroy()
{
    if (_cts)
        _cts->Cancel();
    KillMusicFadesAndCleanupAlt();
    // The map is emptied before the loop, so whatever a kill sets off can change the member
    // without upsetting the iteration.
    for (const auto& [soundId, fade] : std::exchange(_soundStopFadeTweeners, {}))
        fade.Kill();
    _clipLoads.clear();
}

void AudioMgr::createSources()
{
    _currSoundIndex = 0;
    _musicSource = addSource(AudioChannel::Music);
    _musicSourceAlt = addSource(AudioChannel::Music);

    _soundSources.clear();
    while (soundPoolSize() < InitialSoundPoolSize)
        _soundSources.push_back(addSource(AudioChannel::Sound));

    // Each of these channels gets a one-shot source of its own; music is left out, as it has the
    // two sources above.
    for (const AudioChannel channel : {AudioChannel::Sound, AudioChannel::Priority, AudioChannel::Ambient})
        _oneShotSources[channel] = addSource(channel);
}

Ref<AudioSource> AudioMgr::addSource(AudioChannel channel)
{
    const Ref<AudioSource> source = Owner()->AddComponent<AudioSource>();
    // The group may still be unset at this point; SetAudioMixer routes the source again later.
    source->SetGroup(groupOf(channel));
    return source;
}

const MixerGroup& AudioMgr::groupOf(AudioChannel channel) const
{
    switch (channel) {
    case AudioChannel::Ambient:
        return _ambientGroup;
    case AudioChannel::Priority:
        return _priorityGroup;
    case AudioChannel::Music:
        return _musicGroup;
    // Covers Sound and any value outside the enum.
    default:
        return _soundGroup;
    }
}

void AudioMgr::loadSettings()
{
    // A volume that was never saved starts at 1, which is full.
    _masterVolume = PreferenceStore::GetFloat(MasterVolumeKey, 1);
    _musicVolume = PreferenceStore::GetFloat(MusicVolumeKey, 1);
    _soundVolume = PreferenceStore::GetFloat(SoundVolumeKey, 1);
    _isMusicMute = PreferenceStore::GetInt(MusicMuteKey) != 0;
    _isSoundMute = PreferenceStore::GetInt(SoundMuteKey) != 0;
}

void AudioMgr::ApplyAllVolumes()
{
    ApplyMixerVolume(MixerMasterVolume, _masterVolume);
    ApplyMixerVolume(MixerMusicVolume, musicLevel());
    applySoundVolume();
}

void AudioMgr::ApplyMixerVolume(const char* parameter, float volume01)
{
    if (_audioMixer)
        _audioMixer->SetParameter(parameter, volume01 > QuietestVolume ? 20 * std::log10(volume01) : MutedDb);
}

void AudioMgr::applySoundVolume()
{
    // One setting drives all three parameters. A mute is sent as 0 and leaves _soundVolume as it
    // is, so unmuting restores the old level.
    for (const char* parameter : {MixerSoundVolume, MixerPriorityVolume, MixerAmbientVolume})
        ApplyMixerVolume(parameter, _isSoundMute ? 0 : _soundVolume);
}

// Gives a null clip when the load was cancelled; other failures reach the caller as exceptions.
Task<AudioMgr::ClipPointer> AudioMgr::loadClip(std::string name)
{
    // Each load would tie one more handle to the manager for good, so all plays share one. A failed one is tried anew.
    auto load = _clipLoads.find(name);
    // A load still under way is reused as well, so calls that overlap wait for the same task.
    if (load == _clipLoads.end() || load->second.Failure())
        load = _clipLoads.insert_or_assign(name, AssetLink::LoadAsync<AudioClip>(name, Owner())).first;

    try {
        // Awaits a copy of the task, because OnDestroy may clear _clipLoads, or a retry replace
        // the entry, during the wait.
        co_return co_await Task(load->second);
    } catch (const CancelledError&) {
        // The manager is gone, which every caller checks next.
        co_return nullptr;
    }
}

} // namespace Veltra::Core
