#pragma once

#include "Core/UI/Text/TextPro.h"
#include "Engine/Base/LatestOnly.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Image.h"

namespace Veltra::Core {

/// "3/10" or "30%".
enum class DisplayMode { ValueBased, Percentage };
VELTRA_ENUM(DisplayMode, ValueBased, Percentage)

/// A bar that fills once for each stage, such as each level of an experience bar. A stage beyond the list is full.
class Com_ProgressDisplayer : public Component {
public:
    /// The animation waits for it.
    using StageCallback = Delegate<Task<>(int32_t /*oldStage*/, int32_t /*newStage*/, int32_t /*triggerValue*/)>;

    const Ref<Image>& ImgFill() const { return m_ImgFill; }
    const Ref<UI::TextPro>& TxtProgress() const { return m_TxtProgress; }

    /// The value that fills each stage. An empty list is refused with a warning.
    Com_ProgressDisplayer& InitStageRequiredValues(std::vector<int32_t> requiredValues);
    Com_ProgressDisplayer& AddStage(int32_t requiredValue);
    Com_ProgressDisplayer& ClearStages();
    Com_ProgressDisplayer& SetDisplayMode(DisplayMode mode);
    Com_ProgressDisplayer& SetAnimationEase(Ease ease);
    /// A curve without keys is refused with a warning.
    Com_ProgressDisplayer& SetAnimationCurve(Curve curve);
    Com_ProgressDisplayer& SetStageChangedCallback(StageCallback callback);
    Com_ProgressDisplayer& ClearStageChangedCallback() { return SetStageChangedCallback(nullptr); }

    /// Shows it at once, and ends a running animation.
    Com_ProgressDisplayer& SetProgress(int32_t stage, int32_t value);

    /// Goes there stage by stage, forwards or back, at an even pace. Each change of stage, and a target that exactly
    /// fills its stage, awaits the displayer's callback and then `onStageChange`. It is refused while another runs,
    /// and only one that reaches its end changes where the next one starts.
    Task<> AnimateProgressAsync(int32_t targetStage, int32_t targetValue, float duration,
                                StageCallback onStageChange = nullptr);

private:
    struct Point {
        int32_t Stage;
        int32_t Value;
    };

    int32_t requiredValue(int32_t stage) const;
    float fillOf(int32_t stage, float value) const;
    int64_t totalOf(Point point) const;

    void show(int32_t stage, float value, float fill);
    void commit(Point point);
    void endAnimation();
    bool isCurrent(LatestOnly::Ticket animation) const { return _animations.IsLatest(animation) && !IsDestroyed(); }
    Task<> animate(LatestOnly::Ticket animation, Point target, float duration, StageCallback onStageChange);
    Task<bool> playSegment(Point from, float fromFill, int32_t toValue, float toFill, float secondsPerUnit);
    Task<> changeStage(int32_t oldStage, int32_t newStage, int32_t triggerValue, StageCallback onStageChange);

    Ref<Image> m_ImgFill;
    Ref<UI::TextPro> m_TxtProgress;
    std::vector<int32_t> m_StageRequiredValues;
    int32_t m_CurrentStage = 0;
    int32_t m_CurrentValue = 0;
    DisplayMode m_DisplayMode = DisplayMode::ValueBased;
    Ease m_AnimationEase = Ease::Linear;
    bool m_UseCustomCurve = false;
    Curve m_AnimationCurve = Curve::Linear();

    float m_DisplayValue = 0;
    int32_t m_DisplayStage = 0;
    bool m_IsAnimating = false;
    Tween m_FillTween;
    StageCallback OnStageChanged;
    /// Overtaken by the end of each animation, so that an interrupted one can tell and touch nothing more.
    LatestOnly _animations;

    VELTRA_COMPONENT(Com_ProgressDisplayer, Component, m_ImgFill, m_TxtProgress, m_StageRequiredValues, m_CurrentStage,
                     m_CurrentValue, m_DisplayMode, m_AnimationEase, m_UseCustomCurve, m_AnimationCurve)
};

} // namespace Veltra::Core
