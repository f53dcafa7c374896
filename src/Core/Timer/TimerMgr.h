#pragma once

#include "Core/Manager/SingletonComponent.h"
#include "Engine/Base/AnyValue.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Veltra::Core {

/// Takes the timer's parameter and its id.
using TimerHandler = Action<const AnyValue&, int32_t>;

/// One scheduled timer. Times are seconds.
struct TimerNode {
    static constexpr int32_t Endless = -1;

    int32_t TimerId = 0;
    AnyValue Param;
    /// The calls still to come, or `Endless`.
    int32_t Repeat = Endless;
    /// Set while the timer is paused or about to be removed.
    bool IsCancel = false;
    double Interval = 0;
    /// The time gathered towards the next call.
    double CurrTime = 0;
    /// What `CurrTime` must reach: the delay at first, then `Interval`.
    double NextTriggerTime = 0;
    TimerHandler OnTimer;
};

/// Runs callbacks on scaled frame time. Main thread only.
///
/// Every scheduling operation answers the timer's id, or 0 for an empty callback or a time that is negative or NaN.
/// A long frame makes up all the calls that fell due in it. An exception from a callback ends that frame's update,
/// and the same call falls due again in the next.
class TimerMgr : public SingletonComponent<TimerMgr> {
public:
    /// Drops every timer, and hands out ids from 1 again.
    void Init();

    /// Calls `onTimer` after `delay` seconds and then every `interval`, `repeat` times in all, or endlessly when that
    /// is not positive. An endless timer with no interval fires once a frame.
    int32_t Schedule(TimerHandler onTimer, AnyValue param, int32_t repeat, double interval, double delay);
    int32_t Schedule(TimerHandler onTimer, int32_t repeat, float interval, float delay);
    int32_t ScheduleMs(TimerHandler onTimer, AnyValue param, int32_t repeat, int64_t intervalMs, int64_t delayMs);
    int32_t ScheduleMs(TimerHandler onTimer, int32_t repeat, int64_t intervalMs, int64_t delayMs);

    int32_t ScheduleOnce(TimerHandler onTimer, AnyValue param, float delay);
    int32_t ScheduleOnce(TimerHandler onTimer, float delay);
    int32_t ScheduleOnceMs(TimerHandler onTimer, AnyValue param, int64_t delayMs);
    int32_t ScheduleOnceMs(TimerHandler onTimer, int64_t delayMs);

    /// Calls `onTimer` once, `delay` seconds from now.
    int32_t SetTimeout(TimerHandler onTimer, float delay);
    /// Calls `onTimer` in the next update, and from then on every `interval` seconds.
    int32_t SetInterval(TimerHandler onTimer, float interval);

    /// Stops the timer `timerId`, which is what this answered last time, and calls `onEnd` once the server clock has
    /// reached the end: at once, answering 0, if it already has.
    int32_t RefreshServerTimestampTimer(int32_t timerId, int64_t endTimestampSecond, Action<> onEnd,
                                        float checkInterval = 1);

    /// No further call comes. The node stays until the end of this update, or of the next.
    void UnSchedule(int32_t timerId);

    /// These two answer whether there is such a timer. A resumed one waits a full interval.
    bool PauseTimer(int32_t timerId);
    bool ResumeTimer(int32_t timerId);

    /// The frames in between count for nothing.
    void PauseAll() { isPaused = true; }
    void ResumeAll() { isPaused = false; }

    /// The live node, which the caller may change; null when there is no such timer.
    std::shared_ptr<TimerNode> GetTimerNode(int32_t timerId) const;

protected:
    int32_t autoTimerId = 1;

private:
    void OnUpdate() override;
    void advance(const std::shared_ptr<TimerNode>& node, double seconds);
    int32_t takeId();

    bool isPaused = false;
    std::vector<int32_t> removeTimerQueue;
    std::map<int32_t, std::shared_ptr<TimerNode>> timerNodes;
    /// The nodes of the update in progress; a member so that a frame allocates nothing.
    std::vector<std::shared_ptr<TimerNode>> _snapshot;
};

} // namespace Veltra::Core
