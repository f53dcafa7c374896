#pragma once

#include "Core/Manager/Singleton.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Host/FrameLoop.h"

#include <unordered_map>

namespace Veltra::Core {

/// One countdown. Times are seconds.
struct TimerInfo {
    bool IsPaused = false;
    /// When it was last paused; only recorded.
    DateTime PausedTime;
    /// Only recorded: a countdown runs on real time either way.
    bool IgnoreTimeScale = false;
    float TotalTime = 0;
    /// As of the last check; it may be negative.
    float RemainTime = 0;
    Action<> Callback;
    CancellationSource Cts;
    Veltra::FramePhase FramePhase = FramePhase::Update;
};

/// One-shot countdowns on real time, whatever the time scale is. Each checks once a frame, in a phase of its choice,
/// and that is when a pause, a resume or a stop takes effect. Main thread only.
class RealTimeTimerMgr : public Singleton<RealTimeTimerMgr> {
public:
    /// Answers the countdown's id, which may be any number, 0 included. With no time to count, `callback` runs before
    /// this returns. An exception from it is logged.
    int32_t StartTimer(float time, Action<> callback, FramePhase framePhase = FramePhase::Update,
                       bool ignoreTimeScale = false);

    /// These two answer whether they changed anything.
    bool PauseTimer(int32_t timerId);
    bool ResumeTimer(int32_t timerId);
    /// The callback never runs, but the countdown counts as active until its next check.
    bool StopTimer(int32_t timerId);

    /// These two answer how many countdowns they changed.
    int32_t PauseAllTimers();
    int32_t ResumeAllTimers();
    void StopAllTimers();

    int32_t GetActiveTimerCount() const { return static_cast<int32_t>(_activeTimerDic.size()); }
    /// Never negative; 0 for an unknown id.
    float GetRemainingTime(int32_t timerId) const;
    bool IsTimerActive(int32_t timerId) const { return _activeTimerDic.contains(timerId); }
    bool IsTimerPause(int32_t timerId) const;

private:
    Task<> countDown(int32_t timerId, std::shared_ptr<TimerInfo> info);
    TimerInfo* find(int32_t timerId) const;

    std::unordered_map<int32_t, std::shared_ptr<TimerInfo>> _activeTimerDic;
};

} // namespace Veltra::Core
