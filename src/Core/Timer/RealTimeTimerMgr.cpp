/*
 * Runs countdowns against the real clock, each as a coroutine of its own. `StartTimer` enters a
 * shared record in the table and launches `countDown`, which looks at the record once per frame
 * phase and calls the callback when the time is used up. Pausing, resuming and stopping merely
 * change the record or signal its token; the coroutine acts on that and removes the entry itself
 * when it ends.
 */
#include "Core/Timer/RealTimeTimerMgr.h"

#include "Core/Async/ScopeGuard.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/Random.h"

namespace Veltra::Core {

int32_t RealTimeTimerMgr::StartTimer(float time, Action<> callback, FramePhase framePhase, bool ignoreTimeScale)
{
    int32_t timerId = 0;
    // Draws again while the id is taken, so that a running timer's entry is not overwritten.
    do
        timerId = static_cast<int32_t>(Random::Bits());
    while (IsTimerActive(timerId));

    const auto info = std::make_shared<TimerInfo>(TimerInfo{.IgnoreTimeScale = ignoreTimeScale,
                                                            .TotalTime = time,
                                                            .RemainTime = time,
                                                            .Callback = std::move(callback),
                                                            .FramePhase = framePhase});
    // Must come before the countdown starts: with a time of zero or less that ends without
    // waiting, and an entry made afterwards could stay behind.
    _activeTimerDic[timerId] = info;
    countDown(timerId, info).Forget();
    return timerId;
}

bool RealTimeTimerMgr::PauseTimer(int32_t timerId)
{
    TimerInfo* info = find(timerId);
    if (!info || info->IsPaused)
        return false;
    info->IsPaused = true;
    info->PausedTime = DateTime::Now();
    return true;
}

bool RealTimeTimerMgr::ResumeTimer(int32_t timerId)
{
    TimerInfo* info = find(timerId);
    // Answers the flag's old value, so resuming a timer that is not paused gives false.
    return info && std::exchange(info->IsPaused, false);
}

bool RealTimeTimerMgr::StopTimer(int32_t timerId)
{
    const TimerInfo* info = find(timerId);
    // This is only a signal; the entry stays until `countDown` ends.
    if (info)
        info->Cts.Cancel();
    return info != nullptr;
}

int32_t RealTimeTimerMgr::PauseAllTimers()
{
    int32_t count = 0;
    // Adds 1 for each timer that this call paused: of three with one already paused, the count is
    // 2.
    for (const auto& [timerId, info] : _activeTimerDic)
        count += PauseTimer(timerId);
    return count;
}

int32_t RealTimeTimerMgr::ResumeAllTimers()
{
    int32_t count = 0;
    for (const auto& [timerId, info] : _activeTimerDic)
        count += ResumeTimer(timerId);
    return count;
}

void RealTimeTimerMgr::StopAllTimers()
{
    for (const auto& [timerId, info] : _activeTimerDic)
        info->Cts.Cancel();
}

float RealTimeTimerMgr::GetRemainingTime(int32_t timerId) const
{
    const TimerInfo* info = find(timerId);
    // The value dates from the countdown's last look at the clock, and stands still during a
    // pause. The last one is often below zero, hence the lower bound.
    return info ? std::max(info->RemainTime, 0.0f) : 0;
}

bool RealTimeTimerMgr::IsTimerPause(int32_t timerId) const
{
    const TimerInfo* info = find(timerId);
    return info && info->IsPaused;
}

Task<> RealTimeTimerMgr::countDown(int32_t timerId, std::shared_ptr<TimerInfo> info)
{
    // Removes the entry however the coroutine ends, also by an exception. During the callback the
    // entry is still there.
    const auto removal = ScopeGuard::Lock(nullptr, [this, timerId] { _activeTimerDic.erase(timerId); });
    double start = Time::Now(Clock::Real);
    for (;;) {
        if (info->IsPaused) {
            const double pauseStart = Time::Now(Clock::Real);
            while (info->IsPaused)
                co_await NextPhase(info->FramePhase, info->Cts.Token());
            // Shifts the start by the length of the pause. A timer of 5 seconds started at 100 and
            // paused from 102 to 110 gets the start 108, and so has 3 seconds left at 110.
            start += Time::Now(Clock::Real) - pauseStart;
        }
        // Worked out from the start each time, so that rounding errors do not add up over the
        // frames.
        info->RemainTime = info->TotalTime - static_cast<float>(Time::Now(Clock::Real) - start);
        if (info->RemainTime <= 0)
            break;
        co_await NextPhase(info->FramePhase, info->Cts.Token());
    }
    info->Callback.CallIfSet();
}

TimerInfo* RealTimeTimerMgr::find(int32_t timerId) const
{
    const auto found = _activeTimerDic.find(timerId);
    return found == _activeTimerDic.end() ? nullptr : found->second.get();
}

} // namespace Veltra::Core
