#pragma once

#include "Core/Animation/AnimationPlayer.h"

#include <string>
#include <vector>

namespace Veltra::Core {

/// Describes one play of a clip and starts it. Builders are pooled: use one from `Create` up to `Play`, and no longer.
///
///     AnimationSystem::Create(chest).WithAnimName("open").WithSpeed(2).OnFinished({this, &Shop::onOpened}).Play();
///
/// A bad argument throws `ArgumentError`, or `OutOfRangeError` for a number. Frames are 1/60 s.
///
/// The callbacks become listeners of the object's `AnimationPlayer`, so they hear later plays too, until a stop. Those
/// for finishing, progress and stopping hear every clip.
class AnimationBuilder {
public:
    static AnimationBuilder& Create(const Ref<SceneObject>& targetObj);

    AnimationBuilder(const AnimationBuilder&) = delete;

    AnimationBuilder& WithAnimName(std::string animName);
    AnimationBuilder& WithLoop(bool isLoop = true);
    /// Above 0.
    AnimationBuilder& WithSpeed(float speed);
    AnimationBuilder& WithDelay(float delaySeconds);
    AnimationBuilder& WithReverse(bool reverse = true);
    AnimationBuilder& WithIgnoreTimeScale(bool ignore = true);
    /// Within 0..1, counted in the direction of play.
    AnimationBuilder& WithNormalizedStartTime(float normalizedTime);
    /// Starts in phase with the other plays of this key; see `AnimationSyncMgr`.
    AnimationBuilder& WithSyncKey(std::string syncKey);

    AnimationBuilder& OnStop(AnimStopHandler callback);
    /// A looping clip finishes at the end of every cycle.
    AnimationBuilder& OnFinished(AnimFinishedHandler callback, bool isOnce = true);
    AnimationBuilder& OnProgress(AnimProgressHandler callback);

    AnimationBuilder& AddTimePointCallback(std::string animName, int32_t frame, AnimTimePointHandler callback,
                                           bool isOnce = true);

    /// These two call back at the frame nearest to one of the clip's events. An event that the clip lacks is logged.
    AnimationBuilder& AddEventNameCallback(std::string animName, std::string eventName, AnimTimePointHandler callback,
                                           bool isOnce = true);
    AnimationBuilder& AddEventIndexCallback(std::string animName, int32_t eventIndex, AnimTimePointHandler callback,
                                            bool isOnce = true);

    /// Adds an `AnimationPlayer` to the object if it has none.
    void Play();

private:
    /// A callback for a moment of a clip, which `Where` gives as a frame, an event's name or an event's index.
    template <class Place>
    struct MomentCallback {
        std::string AnimName;
        Place Where;
        AnimTimePointHandler Callback;
        bool IsOnce;
    };

    AnimationBuilder() = default;
    AnimationBuilder& operator=(AnimationBuilder&&) = default;

    void registerCallbacks(AnimationPlayer& player) const;
    void registerEventName(AnimationPlayer& player, const MomentCallback<std::string>& moment) const;
    void registerEventIndex(AnimationPlayer& player, const MomentCallback<int32_t>& moment) const;
    void recycle();

    float _delay = 0;
    bool _isLoop = false;
    bool _isReverse = false;
    std::string _syncKey;
    float _speed = 1;
    Ref<SceneObject> _targetObj;
    bool _ignoreTimeScale = false;
    float _normalizedStartTime = -1;
    bool _isFinishedOnce = true;
    std::string _animName;
    AnimFinishedHandler _onFinished;
    AnimStopHandler _onStop;
    AnimProgressHandler _onProgress;
    std::vector<MomentCallback<int32_t>> _timePointCallbacks;
    std::vector<MomentCallback<std::string>> _eventNameCallbacks;
    std::vector<MomentCallback<int32_t>> _eventIndexCallbacks;
};

} // namespace Veltra::Core
