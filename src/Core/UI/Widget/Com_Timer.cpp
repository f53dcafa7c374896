/*
 * Counts down to a moment of the server clock and writes what is left to a label. `StartTimer`
 * ticks once and then schedules a call each second, which goes to `tick` or, when no time is left,
 * to `end`. The remainder is computed anew from the clock each time, so late calls do not add up
 * to a drift. User callbacks run in the middle of these steps and may stop or restart the
 * countdown, so the order of the state changes around them matters.
 */
#include "Core/UI/Widget/Com_Timer.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Core/Logger/VLogger.h"
#include "Core/Timer/TimerMgr.h"
#include "Core/UI/Text/UIExtension.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {
namespace {

// The two overloads let `tick` write to either label type with the same call.
void write(const Ref<UI::TextPro>& label, std::string text)
{
    UIExtension::SetText(label, std::move(text));
}

void write(const Ref<Com_ImageLabelPro>& label, std::string text)
{
    label->SetText(std::move(text));
}

} // namespace

template <class T>
Com_TimerBase<T>& Com_TimerBase<T>::WithEndTime(int64_t endTimeSeconds)
{
    _endTime = endTimeSeconds;
    // Lets `OnStart` start the countdown again if an earlier one ended before the first frame.
    _hasEnded = false;
    return *this;
}

template <class T>
Com_TimerBase<T>& Com_TimerBase<T>::WithDuration(int32_t durationSeconds)
{
    // The time runs from this call, not from `StartTimer`: 90 seconds set at second 1000 end at
    // 1090, and a start at 1010 shows 80.
    return WithEndTime(TimeTools::GetServerTimestampSecond() + durationSeconds);
}

template <class T>
Com_TimerBase<T>& Com_TimerBase<T>::WithPrefix(std::string prefix)
{
    _prefix = std::move(prefix);
    return *this;
}

template <class T>
Com_TimerBase<T>& Com_TimerBase<T>::WithSuffix(std::string suffix)
{
    _suffix = std::move(suffix);
    return *this;
}

template <class T>
Com_TimerBase<T>& Com_TimerBase<T>::WithFormatType(TimeFormat type)
{
    _formatType = type;
    // A template left in place would take precedence over the type in `tick`.
    _customFormat.clear();
    return *this;
}

template <class T>
Com_TimerBase<T>& Com_TimerBase<T>::WithFormatTemplate(std::string format)
{
    _customFormat = std::move(format);
    return *this;
}

template <class T>
Com_TimerBase<T>& Com_TimerBase<T>::OnEnd(Action<Ref<T>> callback)
{
    _onEnd = std::move(callback);
    return *this;
}

template <class T>
Com_TimerBase<T>& Com_TimerBase<T>::OnTick(Action<int32_t> callback)
{
    _onTick = std::move(callback);
    return *this;
}

template <class T>
Com_TimerBase<T>& Com_TimerBase<T>::OnTickDetailed(Action<int32_t, int64_t, Ref<T>> callback)
{
    _onTickDetailed = std::move(callback);
    return *this;
}

template <class T>
void Com_TimerBase<T>::StartTimer()
{
    if (_endTime == None) {
        VLOG_RED("请先调用【WithEndTime 或 WithDuration】设置结束时间！组件路径: " +
                 SceneObjectExtension::GetComponentFullPath(Owner()));
        return;
    }
    // Drops an interval from an earlier start, so that two never run side by side.
    Stop();
    // A moment already past goes straight to the end callback, without a tick or a write to the
    // label.
    if (secondsLeft() <= 0)
        return end();

    // Set before the tick, so that a `Stop` from a callback shows afterwards. A restart from a
    // callback leaves its own timer id instead, and then no second interval is added.
    _isRunning = true;
    tick();
    // The tick's callbacks may have stopped, restarted or destroyed the countdown.
    if (_isRunning && _timerId == None) {
        const auto everySecond = [this](const AnyValue&, int32_t) { secondsLeft() <= 0 ? end() : tick(); };
        _timerId = TimerMgr::I().SetInterval({this, everySecond}, 1);
    }
}

template <class T>
void Com_TimerBase<T>::Stop()
{
    _isRunning = false;
    if (_timerId != None)
        TimerMgr::I().UnSchedule(std::exchange(_timerId, None));
}

template <class T>
void Com_TimerBase<T>::Clear()
{
    Stop();
    // Without an end time, `StartTimer` refuses to run until a new one is set.
    WithEndTime(None).WithPrefix({}).WithSuffix({}).WithFormatTemplate({});
    OnEnd(nullptr).OnTick(nullptr).OnTickDetailed(nullptr);
}

template <class T>
void Com_TimerBase<T>::OnWake()
{
    if (!m_TimeLabel)
        m_TimeLabel = Owner()->template GetComponent<T>();
    if (!m_TimeLabel)
        VLOG_WARNING("未找到【" + TypeName<T>() + "】组件，请确保该组件被正确设置！");
}

template <class T>
void Com_TimerBase<T>::OnStart()
{
    // A countdown that ended before the first frame does not call its end callback again. One that
    // is already running is restarted, and so ticks once more.
    if (!_hasEnded)
        StartTimer();
}

template <class T>
void Com_TimerBase<T>::tick()
{
    // Capped before the cast, since a distant moment would not fit the 32 bits that the callbacks
    // take.
    const auto left = static_cast<int32_t>(std::min<int64_t>(secondsLeft(), INT32_MAX));
    // Runs before the text is built, so this callback can still change the prefix, suffix or
    // format of the same tick.
    _onTick.CallIfSet(left);
    if (m_TimeLabel) {
        const std::string duration = _customFormat.empty() ? TimeTools::FormatDuration(left, _formatType)
                                                           : TimeTools::FormatDuration(left, _customFormat);
        write(m_TimeLabel, _prefix + duration + _suffix);
    }
    _onTickDetailed.CallIfSet(left, _endTime, m_TimeLabel);
}

template <class T>
void Com_TimerBase<T>::end()
{
    // Set before the callback, so that a new end time given there clears it again.
    _hasEnded = true;
    _onEnd.CallIfSet(m_TimeLabel);
    Stop();
}

// The member definitions are visible only here, so another label type needs its own instantiation
// and a `write` overload.
template class Com_TimerBase<UI::TextPro>;
template class Com_TimerBase<Com_ImageLabelPro>;

VELTRA_REGISTER(Com_TimerWithTextPro)
VELTRA_REGISTER(Com_TimerWithImageLabelPro)

} // namespace Veltra::Core
