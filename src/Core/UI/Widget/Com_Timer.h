#pragma once

#include "Core/Timer/TimeTools.h"
#include "Core/UI/Text/TextPro.h"
#include "Core/UI/Widget/Com_ImageLabelPro.h"

namespace Veltra::Core {

/// Shows the time left until a moment of the server clock on a label of type `T`, once a second. It also starts by
/// itself in its first frame. At the end the label keeps the last tick's text.
///
///     timer->WithDuration(90).WithFormatTemplate(TimeTools::FMT_MM_SS).OnEnd(openChest).StartTimer();
template <class T>
class Com_TimerBase : public Component {
public:
    /// In Unix seconds.
    Com_TimerBase& WithEndTime(int64_t endTimeSeconds);
    Com_TimerBase& WithDuration(int32_t durationSeconds);
    Com_TimerBase& WithPrefix(std::string prefix);
    Com_TimerBase& WithSuffix(std::string suffix);
    /// Ends the use of a template.
    Com_TimerBase& WithFormatType(TimeFormat type);
    /// An empty one goes back to the format type.
    Com_TimerBase& WithFormatTemplate(std::string format);

    /// The countdown is stopped after this callback, even when the callback has started it again.
    Com_TimerBase& OnEnd(Action<Ref<T>> callback);
    /// These get the seconds left, before and after the label is written.
    Com_TimerBase& OnTick(Action<int32_t> callback);
    Com_TimerBase& OnTickDetailed(Action<int32_t, int64_t /*endTime*/, Ref<T>> callback);

    /// Ticks at once; or ends at once, when the moment has passed.
    void StartTimer();
    void Stop();
    /// Stops, and forgets everything but the format type.
    void Clear();

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override { Stop(); }

private:
    static constexpr int32_t None = -1;

    int64_t secondsLeft() const { return _endTime - TimeTools::GetServerTimestampSecond(); }
    void tick();
    void end();

    /// By default the one on the same object.
    Ref<T> m_TimeLabel;
    bool _isRunning = false;
    bool _hasEnded = false;
    int32_t _timerId = None;
    int64_t _endTime = None;
    std::string _prefix;
    std::string _suffix;
    std::string _customFormat;
    TimeFormat _formatType = TimeFormat::Double;
    Action<Ref<T>> _onEnd;
    Action<int32_t> _onTick;
    Action<int32_t, int64_t, Ref<T>> _onTickDetailed;

    VELTRA_COMPONENT(Com_TimerBase, Component, m_TimeLabel)
};

extern template class Com_TimerBase<UI::TextPro>;
extern template class Com_TimerBase<Com_ImageLabelPro>;

class Com_TimerWithTextPro : public Com_TimerBase<UI::TextPro> {};
class Com_TimerWithImageLabelPro : public Com_TimerBase<Com_ImageLabelPro> {};

} // namespace Veltra::Core
