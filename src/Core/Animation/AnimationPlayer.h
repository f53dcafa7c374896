#pragma once

#include "Core/Event/WeakEvent.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Base/LatestOnly.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Veltra {
class Animator;
class SimpleAnimation;
} // namespace Veltra

namespace Veltra::Core {

/// Every listener is given the clip's name first.
using AnimFinishedHandler = Action<const std::string&>;
/// With whether the clip had reached its end.
using AnimStopHandler = Action<const std::string&, bool>;
/// With the progress, which rises from 0 to 1 in either direction of play.
using AnimProgressHandler = Action<const std::string&, float>;
/// With the time point, in seconds.
using AnimTimePointHandler = Action<const std::string&, float>;

/// Plays clips on its object by sampling them itself, in place of the object's `Animator` and `SimpleAnimation`,
/// which it switches off. Game code goes through `AnimationSystem` and `AnimationBuilder`.
///
/// Listeners belong to the player, not to a play: they hear every later play until `Stop` or `ClearAllEvents`. One
/// that stops or replaces the clip ends that frame's work for the old clip.
class AnimationPlayer : public Component {
public:
    /// What a frame number counts.
    static constexpr float FramesPerSecond = 60;

    /// The speed factor.
    float multiplier = 1;

    /// Played besides the clips of the two components. `Init` reads it.
    std::vector<std::shared_ptr<AnimationClip>> m_ManualClips;

    /// The players that are enabled.
    static const std::unordered_set<Ref<AnimationPlayer>>& AllInstances();

    /// Gathers the clips, the first time only; of two with one name, the animator's comes before the legacy
    /// component's, and that before a manual one.
    void Init();
    bool HasInitialed() const { return _hasInitialed; }

    /// A clip that the player does not list is logged, and reported as finished at once. A `normalizedStartTime`
    /// outside 0..1 means the beginning.
    void Play(const std::string& clipName, bool loopPlay = false, bool ignoreTimeScale = false, float delaySeconds = 0,
              bool isReverse = false, float normalizedStartTime = -1);

    /// A pause holds a start delay too.
    void Pause();
    void Resume();

    /// Forgets the clip, the listeners and the time points, and then tells the stop listeners that it had, so that
    /// one of them may start a new play. Without a clip it does nothing.
    void Stop();

    /// Shows the clip's end and stops. The finish listeners do not hear of it.
    void SkipToEnd();

    bool IsPause() const { return _isPause; }
    bool IsPlaying() const { return _isPlaying; }
    float CurrentPlayTime() const { return _playTime; }
    /// "None" without a clip.
    std::string CurrentClipName() const;
    /// The position as a share of the clip's length; 1 for a clip of length 0.
    float CurrentPlayProgress() const;

    /// These two log a clip that the player does not list, and answer null and 0.
    std::shared_ptr<AnimationClip> GetClip(const std::string& clipName) const;
    float GetClipLength(const std::string& clipName) const;

    /// A moment of the clip that `OnTimePointArrived` reports once in each pass.
    void AddTimePoint(const std::string& clipName, int32_t frame);
    void AddTimePoint(const std::string& clipName, float time);

    WeakEvent<const std::string&>& OnPlayFinished() { return _onPlayFinished; }
    WeakEvent<const std::string&, bool>& OnStopped() { return _onStopped; }
    WeakEvent<const std::string&, float>& OnProgress() { return _onProgress; }
    WeakEvent<const std::string&, float>& OnTimePointArrived() { return _onTimePointArrived; }

    /// With `isOnce` a listener is removed before it is called, so it may play again.
    void AddFinishedListener(AnimFinishedHandler callback, bool isOnce);
    /// Adds the time point, and a listener for that point of that clip alone.
    void AddTimePointListener(const std::string& clipName, int32_t frame, AnimTimePointHandler callback, bool isOnce);

    int32_t PlayFinishedListenerCount() const { return _onPlayFinished.ActiveCount(); }
    int32_t StoppedListenerCount() const { return _onStopped.ActiveCount(); }
    int32_t ProgressListenerCount() const { return _onProgress.ActiveCount(); }
    int32_t TimePointListenerCount() const { return _onTimePointArrived.ActiveCount(); }

    /// Removes all listeners and time points.
    void ClearAllEvents();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct EventTimePoint {
        float Time = 0;
        bool Triggered = false;
    };

    void gatherClip(const std::shared_ptr<AnimationClip>& clip);
    void countDownDelay(float seconds);
    void cancelDelay();
    void start();
    void advance(float seconds);
    void finishPass();
    void reportProgress();
    void sample();
    void fireTimePoints();
    void rearmTimePoints();
    std::vector<EventTimePoint>* currentTimePoints();
    float startPosition() const { return _isReversePlay ? _currClip->Length() : 0; }
    float endPosition() const { return _isReversePlay ? 0 : _currClip->Length(); }
    bool hasPassed(float time) const { return _isReversePlay ? _playTime <= time : _playTime >= time; }

    float _playTime = 0;
    float _delayTime = 0;
    bool _isDelaying = false;
    bool _isLoopPlay = false;
    bool _isReversePlay = false;
    bool _ignoreTimeScale = false;
    std::shared_ptr<AnimationClip> _currClip;
    float _normalizedStartTime = -1;
    Ref<Animator> _animator;
    Ref<SimpleAnimation> _animation;
    OrderedMap<std::string, std::shared_ptr<AnimationClip>> _clipDict;
    std::unordered_map<std::string, std::vector<EventTimePoint>> _timePointEvents;
    WeakEvent<const std::string&> _onPlayFinished;
    WeakEvent<const std::string&, bool> _onStopped;
    WeakEvent<const std::string&, float> _onProgress;
    WeakEvent<const std::string&, float> _onTimePointArrived;
    bool _isPause = false;
    bool _isPlaying = false;
    bool _hasInitialed = false;
    /// Overtaken by every play and stop, which is how a step notices that a listener took over.
    LatestOnly _plays;

    VELTRA_COMPONENT(AnimationPlayer, Component, multiplier, m_ManualClips)
};

} // namespace Veltra::Core
