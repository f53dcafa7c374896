/*
 * Gathers the settings of one play in a pooled object and hands them to the target's
 * AnimationPlayer. Create resets an idle builder and binds it to the object, the setters store
 * what they are given, and Play readies the player, adds the listeners, starts the clip and puts
 * the builder back in the pool. From then on a kept reference may describe another caller's play.
 * Callbacks tied to clip events become frames only in Play, because the player's clips are known
 * there.
 */
#include "Core/Animation/AnimationBuilder.h"

#include "Core/Animation/AnimationSyncMgr.h"
#include "Core/Extension/SceneObjectExtension.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/RunState.h"
#include "Engine/Scene/SceneObject.h"

#include <cmath>

namespace Veltra::Core {

namespace {

// All owns the builders and Idle points at those free to hand out. Growing All moves the
// unique_ptrs, not the builders, so these pointers and the references from Create stay valid.
struct BuilderPool {
    std::vector<std::unique_ptr<AnimationBuilder>> All;
    std::vector<AnimationBuilder*> Idle;
};

RunState<BuilderPool> pool;

template <class Failure = ArgumentError>
void require(bool isValid, std::string_view message, std::string_view parameter)
{
    // Callers check before they store, so a bad argument leaves the builder's earlier settings as
    // they were.
    if (!isValid)
        throw Failure(Format("{0} (Parameter '{1}')", message, parameter));
}

void requireAnimName(const std::string& animName)
{
    require(!animName.empty(), "动画名称不能为空！", "animName");
}

/// Halves go to the even frame.
int32_t nearestFrame(const ClipEvent& event)
{
    // An event at 0.375 s gives 22.5 and so frame 22.
    return static_cast<int32_t>(std::lrint(event.Time * AnimationPlayer::FramesPerSecond));
}

} // namespace

AnimationBuilder& AnimationBuilder::Create(const Ref<SceneObject>& targetObj)
{
    require(static_cast<bool>(targetObj), "动画目标物体不能为空！", "targetObj");
    // A new builder passes through Idle too, so both cases take it from the back. The constructor
    // is private, which rules out make_unique.
    if (pool->Idle.empty())
        pool->Idle.push_back(pool->All.emplace_back(new AnimationBuilder()).get());

    AnimationBuilder& builder = *pool->Idle.back();
    pool->Idle.pop_back();
    builder = AnimationBuilder();
    builder._targetObj = targetObj;
    return builder;
}

AnimationBuilder& AnimationBuilder::WithAnimName(std::string animName)
{
    requireAnimName(animName);
    _animName = std::move(animName);
    return *this;
}

AnimationBuilder& AnimationBuilder::WithLoop(bool isLoop)
{
    _isLoop = isLoop;
    return *this;
}

AnimationBuilder& AnimationBuilder::WithSpeed(float speed)
{
    // NaN fails this test as well. Playing backwards is set by WithReverse, not by a negative
    // speed.
    require<OutOfRangeError>(speed > 0, "播放速度必须大于0！", "speed");
    _speed = speed;
    return *this;
}

AnimationBuilder& AnimationBuilder::WithDelay(float delaySeconds)
{
    require<OutOfRangeError>(delaySeconds >= 0, "延迟时间不能为负数！", "delaySeconds");
    _delay = delaySeconds;
    return *this;
}

AnimationBuilder& AnimationBuilder::WithReverse(bool reverse)
{
    _isReverse = reverse;
    return *this;
}

AnimationBuilder& AnimationBuilder::WithIgnoreTimeScale(bool ignore)
{
    _ignoreTimeScale = ignore;
    return *this;
}

AnimationBuilder& AnimationBuilder::WithNormalizedStartTime(float normalizedTime)
{
    // Both ends pass. The field's default of -1 lies outside this range and makes the player start
    // at the clip's beginning.
    require<OutOfRangeError>(normalizedTime >= 0 && normalizedTime <= 1, "归一化时间必须在0-1之间！", "normalizedTime");
    _normalizedStartTime = normalizedTime;
    return *this;
}

AnimationBuilder& AnimationBuilder::WithSyncKey(std::string syncKey)
{
    _syncKey = std::move(syncKey);
    return *this;
}

AnimationBuilder& AnimationBuilder::OnStop(AnimStopHandler callback)
{
    _onStop = std::move(callback);
    return *this;
}

AnimationBuilder& AnimationBuilder::OnFinished(AnimFinishedHandler callback, bool isOnce)
{
    _onFinished = std::move(callback);
    _isFinishedOnce = isOnce;
    return *this;
}

AnimationBuilder& AnimationBuilder::OnProgress(AnimProgressHandler callback)
{
    _onProgress = std::move(callback);
    return *this;
}

AnimationBuilder& AnimationBuilder::AddTimePointCallback(std::string animName, int32_t frame,
                                                         AnimTimePointHandler callback, bool isOnce)
{
    requireAnimName(animName);
    require<OutOfRangeError>(frame >= 0, "帧号不能为负数！", "frame");
    require(static_cast<bool>(callback), "帧回调不能为空！", "callback");
    // animName may differ from the clip this builder plays, as the player matches each time point
    // against the clip that is running.
    _timePointCallbacks.push_back({std::move(animName), frame, std::move(callback), isOnce});
    return *this;
}

AnimationBuilder& AnimationBuilder::AddEventNameCallback(std::string animName, std::string eventName,
                                                         AnimTimePointHandler callback, bool isOnce)
{
    requireAnimName(animName);
    require(!eventName.empty(), "事件名称不能为空！", "eventName");
    require(static_cast<bool>(callback), "事件回调不能为空！", "callback");
    _eventNameCallbacks.push_back({std::move(animName), std::move(eventName), std::move(callback), isOnce});
    return *this;
}

AnimationBuilder& AnimationBuilder::AddEventIndexCallback(std::string animName, int32_t eventIndex,
                                                          AnimTimePointHandler callback, bool isOnce)
{
    requireAnimName(animName);
    // The upper bound depends on the clip, so registerEventIndex checks it during Play.
    require<OutOfRangeError>(eventIndex >= 0, "事件索引不能为负数！", "eventIndex");
    require(static_cast<bool>(callback), "事件回调不能为空！", "callback");
    _eventIndexCallbacks.push_back({std::move(animName), eventIndex, std::move(callback), isOnce});
    return *this;
}

void AnimationBuilder::Play()
{
    if (_animName.empty())
        return Log::Error("[" + _targetObj->Name() + "] 播放动画失败：未设置动画名称！");

    const Ref<AnimationPlayer> player = SceneObjectExtension::GetOrAddComponent<AnimationPlayer>(_targetObj);
    // Has to precede registerCallbacks: the first Init ends by clearing all listeners, and the
    // event lookups need the clips it gathers.
    player->Init();
    // A sync key overrides a start set by WithNormalizedStartTime.
    if (!_syncKey.empty())
        _normalizedStartTime = AnimationSyncMgr::I().GetNormalizedTime(_syncKey, _animName, _targetObj);
    player->multiplier = _speed;
    // Listeners go in before Play, which reports an unknown clip as finished within the call.
    registerCallbacks(*player);
    player->Play(_animName, _isLoop, _ignoreTimeScale, _delay, _isReverse, _normalizedStartTime);
    // Comes last, since Play may run a listener that calls Create, and this builder must not be
    // handed out while its fields are in use.
    recycle();
}

void AnimationBuilder::registerCallbacks(AnimationPlayer& player) const
{
    player.OnStopped().Add(_onStop);
    player.AddFinishedListener(_onFinished, _isFinishedOnce);
    player.OnProgress().Add(_onProgress);
    for (const auto& moment : _timePointCallbacks)
        player.AddTimePointListener(moment.AnimName, moment.Where, moment.Callback, moment.IsOnce);
    for (const auto& moment : _eventNameCallbacks)
        registerEventName(player, moment);
    for (const auto& moment : _eventIndexCallbacks)
        registerEventIndex(player, moment);
}

void AnimationBuilder::registerEventName(AnimationPlayer& player, const MomentCallback<std::string>& moment) const
{
    const auto& [animName, eventName, callback, isOnce] = moment;
    const auto clip = player.GetClip(animName);
    if (!clip)
        return Log::Warning(
            Format("[{0}] 未找到动画【{1}】，无法添加事件名称回调【{2}】", player.Name(), animName, eventName));

    // Only the first event of that name gets the callback.
    const auto event = std::ranges::find(clip->Events(), eventName, &ClipEvent::Name);
    if (event == clip->Events().end())
        return Log::Warning(Format("[{0}] 动画【{1}】中未找到事件名称【{2}】", player.Name(), animName, eventName));

    player.AddTimePointListener(animName, nearestFrame(*event), callback, isOnce);
}

void AnimationBuilder::registerEventIndex(AnimationPlayer& player, const MomentCallback<int32_t>& moment) const
{
    const auto& [animName, eventIndex, callback, isOnce] = moment;
    const auto clip = player.GetClip(animName);
    if (!clip)
        return Log::Warning(
            Format("[{0}] 未找到动画【{1}】，无法添加事件索引回调【{2}】", player.Name(), animName, eventIndex));

    const std::vector<ClipEvent>& events = clip->Events();
    // ssize keeps the comparison signed. With 3 events, index 2 passes and 3 is logged.
    if (eventIndex >= std::ssize(events))
        return Log::Warning(Format("[{0}] 动画【{1}】的事件索引【{2}】超出范围（总事件数：{3}）", player.Name(),
                                   animName, eventIndex, events.size()));

    player.AddTimePointListener(animName, nearestFrame(events[eventIndex]), callback, isOnce);
}

// Resetting first drops the target and the stored callbacks now, not at the next Create. This may
// run once per Create: a builder listed twice in Idle would go to two callers.
void AnimationBuilder::recycle()
{
    *this = AnimationBuilder();
    pool->Idle.push_back(this);
}

} // namespace Veltra::Core
