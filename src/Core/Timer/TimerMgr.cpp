#include "Core/Timer/TimerMgr.h"

#include "Core/Logger/VLogger.h"
#include "Core/Timer/TimeTools.h"
#include "Engine/Host/Time.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <limits>

namespace Veltra::Core {
namespace {

double secondsOf(int64_t milliseconds)
{
    return static_cast<double>(milliseconds) / 1000;
}

/// False for NaN too.
bool isDuration(double seconds)
{
    return seconds >= 0;
}

} // namespace

VELTRA_REGISTER(TimerMgr)

void TimerMgr::Init()
{
    VLOG_ORANGE("【TimerMgr】初始化成功");
    autoTimerId = 1;
    removeTimerQueue.clear();
    for (const auto& [id, node] : std::exchange(timerNodes, {}))
        node->IsCancel = true;
}

int32_t TimerMgr::Schedule(TimerHandler onTimer, AnyValue param, int32_t repeat, double interval, double delay)
{
    if (!onTimer || !isDuration(interval) || !isDuration(delay))
        return 0;
    const int32_t id = takeId();
    timerNodes[id] = std::make_shared<TimerNode>(TimerNode{.TimerId = id,
                                                           .Param = std::move(param),
                                                           .Repeat = repeat > 0 ? repeat : TimerNode::Endless,
                                                           .Interval = interval,
                                                           .NextTriggerTime = delay,
                                                           .OnTimer = std::move(onTimer)});
    return id;
}

int32_t TimerMgr::Schedule(TimerHandler onTimer, int32_t repeat, float interval, float delay)
{
    return Schedule(std::move(onTimer), nullptr, repeat, interval, delay);
}

int32_t TimerMgr::ScheduleMs(TimerHandler onTimer, AnyValue param, int32_t repeat, int64_t intervalMs, int64_t delayMs)
{
    return Schedule(std::move(onTimer), std::move(param), repeat, secondsOf(intervalMs), secondsOf(delayMs));
}

int32_t TimerMgr::ScheduleMs(TimerHandler onTimer, int32_t repeat, int64_t intervalMs, int64_t delayMs)
{
    return ScheduleMs(std::move(onTimer), nullptr, repeat, intervalMs, delayMs);
}

int32_t TimerMgr::ScheduleOnce(TimerHandler onTimer, AnyValue param, float delay)
{
    return Schedule(std::move(onTimer), std::move(param), 1, 0, delay);
}

int32_t TimerMgr::ScheduleOnce(TimerHandler onTimer, float delay)
{
    return ScheduleOnce(std::move(onTimer), nullptr, delay);
}

int32_t TimerMgr::ScheduleOnceMs(TimerHandler onTimer, AnyValue param, int64_t delayMs)
{
    return ScheduleMs(std::move(onTimer), std::move(param), 1, 0, delayMs);
}

int32_t TimerMgr::ScheduleOnceMs(TimerHandler onTimer, int64_t delayMs)
{
    return ScheduleOnceMs(std::move(onTimer), nullptr, delayMs);
}

int32_t TimerMgr::SetTimeout(TimerHandler onTimer, float delay)
{
    return ScheduleOnce(std::move(onTimer), delay);
}

int32_t TimerMgr::SetInterval(TimerHandler onTimer, float interval)
{
    return Schedule(std::move(onTimer), TimerNode::Endless, interval, 0);
}

int32_t TimerMgr::RefreshServerTimestampTimer(int32_t timerId, int64_t endTimestampSecond, Action<> onEnd,
                                              float checkInterval)
{
    UnSchedule(timerId);
    if (endTimestampSecond <= 0 || !(checkInterval > 0) || !onEnd)
        return 0;

    const auto hasEnded = [endTimestampSecond] { return TimeTools::GetServerTimestampSecond() >= endTimestampSecond; };
    if (hasEnded()) {
        onEnd();
        return 0;
    }
    auto check = [this, hasEnded, onEnd, isSignalled = false](const AnyValue&, int32_t id) mutable {
        if (isSignalled || !hasEnded())
            return;
        isSignalled = true;
        UnSchedule(id);
        onEnd();
    };
    return SetInterval(std::move(check), checkInterval);
}

void TimerMgr::UnSchedule(int32_t timerId)
{
    if (PauseTimer(timerId))
        removeTimerQueue.push_back(timerId);
}

bool TimerMgr::PauseTimer(int32_t timerId)
{
    const auto node = GetTimerNode(timerId);
    if (!node)
        return false;
    node->IsCancel = true;
    return true;
}

bool TimerMgr::ResumeTimer(int32_t timerId)
{
    const auto node = GetTimerNode(timerId);
    if (!node)
        return false;
    node->IsCancel = false;
    node->CurrTime = 0;
    node->NextTriggerTime = node->Interval;
    return true;
}

std::shared_ptr<TimerNode> TimerMgr::GetTimerNode(int32_t timerId) const
{
    const auto found = timerNodes.find(timerId);
    return found == timerNodes.end() ? nullptr : found->second;
}

void TimerMgr::OnUpdate()
{
    if (isPaused)
        return;

    _snapshot.clear();
    for (const auto& [id, node] : timerNodes)
        _snapshot.push_back(node);
    for (const auto& node : _snapshot)
        advance(node, Time::Delta());

    // The snapshot lets go last: what a callback holds may use the timers as it dies.
    for (const int32_t id : std::exchange(removeTimerQueue, {}))
        timerNodes.erase(id);
    _snapshot.clear();
}

void TimerMgr::advance(const std::shared_ptr<TimerNode>& node, double seconds)
{
    if (node->IsCancel)
        return;
    node->CurrTime += seconds;
    while (!node->IsCancel && node->NextTriggerTime <= node->CurrTime) {
        node->OnTimer(AnyValue(node->Param), node->TimerId);
        node->CurrTime -= node->NextTriggerTime;
        node->NextTriggerTime = node->Interval;

        if (node->Repeat == TimerNode::Endless) {
            // Catching up would never end.
            if (node->CurrTime - node->Interval >= node->CurrTime) {
                node->CurrTime = 0;
                return;
            }
        } else if (--node->Repeat == 0) {
            // After an `Init` from the callback, the id may be another timer's.
            if (GetTimerNode(node->TimerId) == node)
                UnSchedule(node->TimerId);
            return;
        }
    }
}

int32_t TimerMgr::takeId()
{
    for (;;) {
        if (autoTimerId == std::numeric_limits<int32_t>::max())
            autoTimerId = 1;
        if (const int32_t id = autoTimerId++; !timerNodes.contains(id))
            return id;
    }
}

} // namespace Veltra::Core
