/*
 * Plays one clip at a time by moving a clock and sampling the clip on the owner. Init gathers the
 * clips by name; Play picks one and either starts it or sets a delay for OnUpdate to count down. A
 * playing frame moves the time, handles the end, reports progress, samples and fires time points,
 * in that order. Listeners run in the midst of this and may play or stop, so the steps hold a
 * ticket from _plays and go on only while it is the latest.
 */
#include "Core/Animation/AnimationPlayer.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SimpleAnimation.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/Time.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core {

VELTRA_REGISTER(AnimationPlayer)

namespace {

constexpr float TimePointTolerance = 0.0001f;

RunState<std::unordered_set<Ref<AnimationPlayer>>> instances;

float timeOfFrame(int32_t frame)
{
    return static_cast<float>(frame) / AnimationPlayer::FramesPerSecond;
}

} // namespace

const std::unordered_set<Ref<AnimationPlayer>>& AnimationPlayer::AllInstances()
{
    return *instances;
}

void AnimationPlayer::Init()
{
    // Marked first, so later calls neither gather again nor clear the listeners below.
    if (std::exchange(_hasInitialed, true))
        return;

    _animator = Owner()->GetComponent<Animator>();
    if (_animator) {
        _animator->SetEnabled(false);
        for (const auto& clip : _animator->Clips)
            gatherClip(clip);
    }
    _animation = Owner()->GetComponent<SimpleAnimation>();
    if (_animation) {
        _animation->SetEnabled(false);
        gatherClip(_animation->DefaultClip);
        for (const auto& clip : _animation->Clips)
            gatherClip(clip);
    }
    for (const auto& clip : m_ManualClips)
        gatherClip(clip);
    ClearAllEvents();
}

void AnimationPlayer::Play(const std::string& clipName, bool loopPlay, bool ignoreTimeScale, float delaySeconds,
                           bool isReverse, float normalizedStartTime)
{
    std::shared_ptr<AnimationClip> clip = GetClip(clipName);
    // An unknown clip leaves the current play untouched, yet the finish listeners are told, so
    // code that waits for a finish goes on.
    if (!clip)
        return _onPlayFinished.Invoke(clipName);

    // Makes a step still running for the old clip give up. The stop listeners do not hear of the
    // replacement.
    _plays.Overtake();
    _isPause = false;
    _isReversePlay = isReverse;
    _ignoreTimeScale = ignoreTimeScale;
    _isLoopPlay = loopPlay;
    _currClip = std::move(clip);
    _normalizedStartTime = normalizedStartTime;

    if (delaySeconds > 0) {
        _delayTime = delaySeconds;
        _isDelaying = true;
        VLOG_INFO(Format("[{0}] 动画{1}将延迟{2}秒播放（倒放：{3}）", Name(), clipName, delaySeconds, isReverse));
    } else {
        start();
    }
}

void AnimationPlayer::Pause()
{
    if (_isPlaying && !_isPause) {
        _isPause = true;
        VLOG_INFO("[" + Name() + "] 暂停动画：" + CurrentClipName());
    }
    if (_isDelaying) {
        _isPause = true;
        VLOG_INFO("[" + Name() + "] 暂停动画" + CurrentClipName() + "的延迟播放");
    }
}

void AnimationPlayer::Resume()
{
    if (_isPause && _isPlaying) {
        _isPause = false;
        VLOG_INFO("[" + Name() + "] 恢复动画：" + CurrentClipName());
    }
    if (_isPause && _isDelaying) {
        _isPause = false;
        VLOG_INFO("[" + Name() + "] 恢复动画" + CurrentClipName() + "的延迟播放");
    }
}

void AnimationPlayer::Stop()
{
    if (_isDelaying) {
        cancelDelay();
        VLOG_INFO("[" + Name() + "] 取消动画" + CurrentClipName() + "的延迟播放");
    }
    if (!_currClip)
        return;

    const auto listeners = std::exchange(_onStopped, {});
    const std::string clipName = _currClip->Name();
    // Needs the time and direction that are reset below. A forward clip of 2 s stopped at 1.5 s
    // gives false.
    const bool hasReachedEnd = hasPassed(endPosition());

    _plays.Overtake();
    _isPause = false;
    _isPlaying = false;
    _playTime = 0;
    _currClip = nullptr;
    _isReversePlay = false;
    ClearAllEvents();

    listeners.Invoke(clipName, hasReachedEnd);
}

void AnimationPlayer::SkipToEnd()
{
    if (!_currClip)
        return;
    // Makes Stop report that the end was reached. Time points on the way do not fire.
    _playTime = endPosition();
    sample();
    Stop();
}

std::string AnimationPlayer::CurrentClipName() const
{
    return _currClip ? _currClip->Name() : "None";
}

float AnimationPlayer::CurrentPlayProgress() const
{
    if (!_currClip)
        return 0;
    return _currClip->Length() > 0 ? Clamp01(_playTime / _currClip->Length()) : 1;
}

std::shared_ptr<AnimationClip> AnimationPlayer::GetClip(const std::string& clipName) const
{
    if (const auto* clip = _clipDict.Find(clipName))
        return *clip;

    if (clipName.empty()) {
        VLOG_ERROR("[" + Name() + "] 动画名称不能为空！");
        return nullptr;
    }
    std::string knownNames;
    for (const auto& [name, clip] : _clipDict)
        knownNames += (knownNames.empty() ? "" : ", ") + name;
    VLOG_ERROR("[" + Name() + "] 未找到动画【" + clipName + "】，已存在的动画：" + knownNames);
    return nullptr;
}

float AnimationPlayer::GetClipLength(const std::string& clipName) const
{
    const auto clip = GetClip(clipName);
    return clip ? clip->Length() : 0;
}

void AnimationPlayer::AddTimePoint(const std::string& clipName, int32_t frame)
{
    AddTimePoint(clipName, timeOfFrame(frame));
}

void AnimationPlayer::AddTimePoint(const std::string& clipName, float time)
{
    if (GetClip(clipName))
        _timePointEvents[clipName].push_back({time});
}

void AnimationPlayer::AddFinishedListener(AnimFinishedHandler callback, bool isOnce)
{
    if (!callback)
        return;
    _onPlayFinished.Add([this, callback, isOnce](const std::string& clipName) {
        if (isOnce)
            _onPlayFinished.RemoveRunning();
        callback(clipName);
    });
}

void AnimationPlayer::AddTimePointListener(const std::string& clipName, int32_t frame, AnimTimePointHandler callback,
                                           bool isOnce)
{
    AddTimePoint(clipName, frame);
    _onTimePointArrived.Add([=, this](const std::string& arrivedClip, float time) {
        // All time points report through one event, so each listener picks out its own by clip and
        // time: one for frame 30 answers to 0.5 s, and not to the 0.5167 s of frame 31.
        if (arrivedClip != clipName || std::abs(time - timeOfFrame(frame)) > TimePointTolerance)
            return;
        if (isOnce)
            _onTimePointArrived.RemoveRunning();
        callback.CallIfSet(arrivedClip, time);
    });
}

void AnimationPlayer::ClearAllEvents()
{
    _onStopped.Clear();
    _onProgress.Clear();
    _onPlayFinished.Clear();
    _onTimePointArrived.Clear();
    _timePointEvents.clear();
}

void AnimationPlayer::OnWake()
{
    Init();
}

void AnimationPlayer::OnEnable()
{
    instances->insert(this);
}

void AnimationPlayer::OnUpdate()
{
    if (_isPause)
        return;
    const float seconds = _ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    if (_isDelaying)
        countDownDelay(seconds);
    else if (_isPlaying)
        advance(seconds);
}

void AnimationPlayer::OnDisable()
{
    instances->erase(this);
}

void AnimationPlayer::OnDestroy()
{
    // Makes a running step stop at its next check. The stop listeners are then dropped without a
    // call.
    _plays.Overtake();
    ClearAllEvents();
    _clipDict.Clear();
}

void AnimationPlayer::gatherClip(const std::shared_ptr<AnimationClip>& clip)
{
    if (clip && !clip->Name().empty() && !_clipDict.Contains(clip->Name()))
        _clipDict.Set(clip->Name(), clip);
}

void AnimationPlayer::countDownDelay(float seconds)
{
    _delayTime -= seconds;
    // Time beyond the delay is dropped: with 0.01 s left and a frame of 0.016 s, the clip still
    // begins at its start position.
    if (_delayTime <= 0)
        start();
}

void AnimationPlayer::cancelDelay()
{
    _isDelaying = false;
    _delayTime = 0;
}

void AnimationPlayer::start()
{
    // Also ends a delay left by a play that this one replaces.
    cancelDelay();
    _isPlaying = true;

    // Used up here, so it sets the start of this play only, and later cycles begin at
    // startPosition.
    const float requested = std::exchange(_normalizedStartTime, -1);
    const float share = requested >= 0 && requested <= 1 ? requested : 0;
    // With a 2 s clip and a share of 0.25, forward play starts at 0.5 s and reverse play at 1.5 s.
    _playTime = _currClip->Length() * (_isReversePlay ? 1 - share : share);
    rearmTimePoints();
    sample();
}

void AnimationPlayer::advance(float seconds)
{
    const LatestOnly::Ticket play = _plays.Latest();
    _playTime += seconds * (_isReversePlay ? -multiplier : multiplier);
    if (hasPassed(endPosition()))
        finishPass();
    // finishPass and reportProgress run listeners. One that calls Stop leaves _currClip null,
    // which the next step would dereference, so each step asks again.
    if (_plays.IsLatest(play))
        reportProgress();
    if (_plays.IsLatest(play))
        sample();
    if (_plays.IsLatest(play))
        fireTimePoints();
}

void AnimationPlayer::finishPass()
{
    const LatestOnly::Ticket play = _plays.Latest();
    const std::string clipName = _currClip->Name();
    _playTime = endPosition();
    // Lowered before the listeners run, so that one of them may start a play and keep it. After a
    // play without loop _currClip stays set, so a later Stop still reports the clip, with true.
    _isPlaying = false;

    // A listener that plays the next clip would otherwise leave this one's fields a frame short of their end.
    if (!_isLoopPlay)
        sample();
    _onPlayFinished.Invoke(clipName);

    if (_plays.IsLatest(play) && _isLoopPlay) {
        // The overshoot is not carried over: a 1 s clip stepping from 0.99 s by 0.02 s restarts at
        // 0.
        _playTime = startPosition();
        _isPlaying = true;
        rearmTimePoints();
    }
}

void AnimationPlayer::reportProgress()
{
    // Keeps the clip and its name alive if a listener stops the play.
    const std::shared_ptr<AnimationClip> clip = _currClip;
    const float position = CurrentPlayProgress();
    // In reverse, 0.5 s of a 2 s clip is position 0.25 and progress 0.75.
    _onProgress.Invoke(clip->Name(), _isReversePlay && clip->Length() > 0 ? 1 - position : position);
}

void AnimationPlayer::sample()
{
    _currClip->Sample(Owner(), _playTime);
}

void AnimationPlayer::fireTimePoints()
{
    const LatestOnly::Ticket play = _plays.Latest();
    // Fixed up front, so points that a listener appends wait for the next frame.
    const size_t count = currentTimePoints() ? currentTimePoints()->size() : 0;
    for (size_t i = 0; i < count && _plays.IsLatest(play); ++i) {
        // Looked up each time, since a listener may add points or clear them.
        std::vector<EventTimePoint>* points = currentTimePoints();
        if (!points || i >= points->size())
            return;
        EventTimePoint& point = (*points)[i];
        // A frame may step over the exact time, so a point fires once the time is at or past it.
        if (!point.Triggered && hasPassed(point.Time)) {
            // Set before the call, as a listener that adds points may move the vector and leave
            // point dangling.
            point.Triggered = true;
            _onTimePointArrived.Invoke(CurrentClipName(), point.Time);
        }
    }
}

void AnimationPlayer::rearmTimePoints()
{
    if (std::vector<EventTimePoint>* points = currentTimePoints())
        for (EventTimePoint& point : *points)
            point.Triggered = false;
}

// Needs a current clip. The pointer holds until _timePointEvents is cleared, even if other clips
// gain points.
std::vector<AnimationPlayer::EventTimePoint>* AnimationPlayer::currentTimePoints()
{
    const auto found = _timePointEvents.find(_currClip->Name());
    return found == _timePointEvents.end() ? nullptr : &found->second;
}

} // namespace Veltra::Core
