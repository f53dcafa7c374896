#pragma once

#include "Core/Audio/AudioSoundConfig.h"
#include "Core/Manager/SingletonComponent.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Tween/Tween.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Veltra::Core {

/// Plays sounds and music by name, which is the clip's asset address, and keeps the player's volumes and mutes.
/// A clip is loaded once and held for as long as the manager lives.
///
/// Nothing here throws: a clip that cannot be had is logged. Before `Init` nothing plays. Main thread only.
class AudioMgr : public SingletonComponent<AudioMgr> {
public:
    using ConfigResolver = Delegate<std::optional<AudioSoundConfig>(const std::string& soundName)>;

    static constexpr const char* DefaultMusicName = "bgm_main";
    static constexpr int32_t InitialSoundPoolSize = 8;
    static constexpr int32_t MaxSoundPoolSize = 24;

    static constexpr const char* MasterVolumeKey = "AudioMgr_MasterVolume";
    static constexpr const char* MusicVolumeKey = "AudioMgr_MusicVolume";
    static constexpr const char* SoundVolumeKey = "AudioMgr_SoundVolume";
    static constexpr const char* MusicMuteKey = "AudioMgr_MusicMute";
    static constexpr const char* SoundMuteKey = "AudioMgr_SoundMute";

    /// The parameters that a mixer must expose.
    static constexpr const char* MixerMasterVolume = "MasterVolume";
    static constexpr const char* MixerMusicVolume = "MusicVolume";
    static constexpr const char* MixerSoundVolume = "SoundVolume";
    static constexpr const char* MixerPriorityVolume = "PriorityVolume";
    static constexpr const char* MixerAmbientVolume = "AmbientVolume";
    static constexpr float MutedDb = -80;

    /// Whether every sound that is played is logged.
    static bool EnableSoundLog();
    static void SetEnableSoundLog(bool isEnabled);

    /// Makes the sources and reads the stored settings. Call it once.
    void Init();

    // The mixer

    /// A group that is left out plays through the sound group. "Audio/Main" of the app's resources is a mixer with
    /// all that is needed.
    void SetAudioMixer(std::shared_ptr<AudioMixer> mixer, MixerGroup musicGroup, MixerGroup soundGroup,
                       MixerGroup priorityGroup = {}, MixerGroup ambientGroup = {});
    bool IsMixerConfigured() const { return _audioMixer != nullptr; }

    void TransitionToSnapshot(const std::string& snapshotName, float transitionTime = 0.5f);
    void TransitionToSnapshots(const std::vector<const MixerSnapshot*>& snapshots, const std::vector<float>& weights,
                               float transitionTime = 0.5f);

    // Settings. Each is saved as it is set, and volumes are clamped to 0..1.

    /// The master and sound volumes act through the mixer alone.
    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);
    float SoundVolume() const { return _soundVolume; }
    void SetSoundVolume(float volume);

    /// Acts on the music's source, and with a mixer a second time there.
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float volume);

    /// Muting pauses the music. Unmuting resumes it, or starts, looping, the piece that became current meanwhile.
    bool IsMusicMute() const { return _isMusicMute; }
    void SetMusicMute(bool isMute);

    /// Muting stops every sound, also one that is still loading.
    bool IsSoundMute() const { return _isSoundMute; }
    void SetSoundMute(bool isMute);

    // Sounds

    /// Asked on every play; an answer overrides the caller's channel, loop and volume.
    void SetConfigResolver(ConfigResolver resolver) { _configResolver = std::move(resolver); }

    void PlaySound(std::string soundName, bool loop = false, AudioChannel channel = AudioChannel::Sound);

    /// Answers the id of the pooled source that plays it, or -1. A later sound may get the same id. When all sources
    /// are busy, the sound that is nearest to its end gives way.
    Task<int32_t> PlaySoundAsync(std::string soundName, bool loop = false, AudioChannel channel = AudioChannel::Sound);

    void StopSound(int32_t soundId);
    void StopSoundFade(int32_t soundId, float duration);
    /// Leaves the one-shots alone.
    void StopAllSound();

    /// One-shots overlap freely and cannot be stopped singly. The music channel plays none.
    void PlayOneShotSound(std::string soundName, float volumeScale = 1, AudioChannel channel = AudioChannel::Sound);
    /// An override holds whatever the resolver says.
    void PlayOneShotSoundWithVolume(std::string soundName, std::optional<float> volumeOverride,
                                    AudioChannel channel = AudioChannel::Sound);
    void StopAllOneShotSound();

    Task<> PreloadSound(std::string soundName);
    Task<> PreloadSounds(std::vector<std::string> soundNames);
    Task<> PreloadSoundsByLabel(std::string label);

    // Music. Of operations that overlap, the newest wins. Fades run on scaled time.

    /// The piece last asked for, even while it loads or music is muted; empty for none.
    const std::string& CurrentMusicName() const { return _currentMusicName; }

    /// Switches without a fade once the clip is there. A piece that is playing is not restarted.
    void PlayMusic(std::string musicName = DefaultMusicName, bool loop = true);
    Task<> PlayMusicAsync(std::string musicName, bool loop = true);

    /// Stops the music at the end of the fade. Another music operation ends the wait early, and nothing is stopped.
    Task<> FadeOutMusicAsync(float duration = 3);

    /// Leaves the stack as it is.
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();

    /// Crossfades to a piece and remembers where the present one stood. The task lasts as long as the longer fade.
    void PushMusic(std::string musicName, bool loop = true, float fadeOut = 0, float fadeIn = 0);
    Task<> PushMusicAsync(std::string musicName, bool loop = true, float fadeOut = 0, float fadeIn = 0);

    /// Crossfades back to what the last push interrupted; with nothing to go back to, stops the music.
    void PopMusic(float fadeOut = 0, float fadeIn = 0);
    Task<> PopMusicAsync(float fadeOut = 0, float fadeIn = 0);

    void ClearMusicStack() { _musicStack.clear(); }

protected:
    void OnDestroy() override;

private:
    using ClipPointer = std::shared_ptr<AudioClip>;

    struct MusicStackEntry {
        std::string Name;
        ClipPointer Clip;
        float Time = 0;
        bool Loop = false;
    };

    // AudioMgr.cpp
    void createSources();
    Ref<AudioSource> addSource(AudioChannel channel);
    const MixerGroup& groupOf(AudioChannel channel) const;
    void loadSettings();
    void ApplyAllVolumes();
    void ApplyMixerVolume(const char* parameter, float volume01);
    void applySoundVolume();
    bool isRunning() const { return _cts && !_cts->IsCancelled() && !IsDestroyed(); }
    Task<ClipPointer> loadClip(std::string name);

    // AudioMgrSounds.cpp
    Task<> PlayOneShotSoundAsync(std::string soundName, float volumeScale, std::optional<float> volumeOverride,
                                 AudioChannel channel);
    AudioSoundConfig configOf(const std::string& soundName, AudioChannel channel, bool loop) const;
    int32_t GetOrCreateSoundSource();
    std::optional<int32_t> findIdleSource() const;
    int32_t findSourceToSteal() const;
    int32_t soundPoolSize() const { return static_cast<int32_t>(_soundSources.size()); }
    Ref<AudioSource> soundSource(int32_t soundId) const;
    void KillSoundStopFade(int32_t soundId);

    // AudioMgrMusic.cpp
    Task<ClipPointer> loadMusic(std::string musicName);
    Task<> switchMusicAsync(ClipPointer clip, bool loop, float fadeOut, float fadeIn, float startTime);
    Task<> CrossfadeToAsync(ClipPointer clip, bool loop, float fadeOut, float fadeIn, float startTime);
    void fadeOutSource(const Ref<AudioSource>& source, float duration);
    void fadeInSource(const Ref<AudioSource>& source, float duration);
    void KillMusicFadesAndCleanupAlt();
    float musicLevel() const { return _isMusicMute ? 0 : _musicVolume; }

    std::shared_ptr<AudioMixer> _audioMixer;
    MixerGroup _musicGroup;
    MixerGroup _soundGroup;
    MixerGroup _priorityGroup;
    MixerGroup _ambientGroup;
    int32_t _currSoundIndex = 0;
    Ref<AudioSource> _musicSource;
    /// Silent and empty, except while it fades out in a crossfade.
    Ref<AudioSource> _musicSourceAlt;
    std::vector<Ref<AudioSource>> _soundSources;
    std::map<AudioChannel, Ref<AudioSource>> _oneShotSources;
    std::optional<CancellationSource> _cts;
    float _masterVolume = 1;
    float _musicVolume = 1;
    float _soundVolume = 1;
    bool _isMusicMute = false;
    bool _isSoundMute = false;
    std::string _currentMusicName;
    std::vector<MusicStackEntry> _musicStack;
    Tween _fadeOutTweener;
    Tween _musicFadeInTweener;
    std::map<int32_t, Tween> _soundStopFadeTweeners;
    ConfigResolver _configResolver;
    std::unordered_map<std::string, Task<ClipPointer>> _clipLoads;
};

} // namespace Veltra::Core
