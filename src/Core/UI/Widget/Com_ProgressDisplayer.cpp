/*
 * Fills a bar and its text through a list of stages, each with a required value. `SetProgress`
 * jumps, while `AnimateProgressAsync` lets `animate` play one tween for each stage on the way and
 * await the stage callbacks in between. Two positions are kept: the displayed one, which `show`
 * writes at each step, and the current one, which only `commit` moves and from which the next
 * animation starts. An awaited tween or callback can outlast its animation, so `animate` checks
 * its ticket after each wait before it goes on.
 */
#include "Core/UI/Widget/Com_ProgressDisplayer.h"

#include "Core/Async/ScopeGuard.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Tween/Tweens.h"

namespace Veltra::Core {

VELTRA_REGISTER(Com_ProgressDisplayer)

Com_ProgressDisplayer& Com_ProgressDisplayer::InitStageRequiredValues(std::vector<int32_t> requiredValues)
{
    if (requiredValues.empty())
        Log::Warning("[Com_ProgressBar] 配置数据为空");
    else
        m_StageRequiredValues = std::move(requiredValues);
    return *this;
}

Com_ProgressDisplayer& Com_ProgressDisplayer::AddStage(int32_t requiredValue)
{
    m_StageRequiredValues.push_back(requiredValue);
    return *this;
}

Com_ProgressDisplayer& Com_ProgressDisplayer::ClearStages()
{
    m_StageRequiredValues.clear();
    return *this;
}

Com_ProgressDisplayer& Com_ProgressDisplayer::SetDisplayMode(DisplayMode mode)
{
    m_DisplayMode = mode;
    // Redraws from the displayed position, not the current one, so that a change of mode during an
    // animation does not make the bar jump back to its start.
    show(m_DisplayStage, m_DisplayValue, fillOf(m_DisplayStage, m_DisplayValue));
    return *this;
}

Com_ProgressDisplayer& Com_ProgressDisplayer::SetAnimationEase(Ease ease)
{
    m_AnimationEase = ease;
    m_UseCustomCurve = false;
    return *this;
}

Com_ProgressDisplayer& Com_ProgressDisplayer::SetAnimationCurve(Curve curve)
{
    if (curve.Keys.empty()) {
        Log::Warning("[Com_ProgressBar] 动画曲线为空");
    } else {
        m_AnimationCurve = std::move(curve);
        m_UseCustomCurve = true;
    }
    return *this;
}

Com_ProgressDisplayer& Com_ProgressDisplayer::SetStageChangedCallback(StageCallback callback)
{
    OnStageChanged = std::move(callback);
    return *this;
}

Com_ProgressDisplayer& Com_ProgressDisplayer::SetProgress(int32_t stage, int32_t value)
{
    // The commit precedes the end, because ending can resume a caller who starts the next
    // animation at once, and that one reads its start from the current position.
    commit({stage, value});
    endAnimation();
    return *this;
}

Task<> Com_ProgressDisplayer::AnimateProgressAsync(int32_t targetStage, int32_t targetValue, float duration,
                                                   StageCallback onStageChange)
{
    // The exchange tests and sets the flag in one step. A refused call returns before the guard
    // below exists, so it cannot end the running animation.
    if (std::exchange(m_IsAnimating, true)) {
        Log::Warning("[Com_ProgressBar] 动画进行中，忽略新的动画请求");
        co_return;
    }
    const LatestOnly::Ticket animation = _animations.Latest();
    // Runs on each way out, early returns and exceptions included. The ticket check matters when
    // `SetProgress` has already ended this animation and another has begun: without it, the late
    // exit would kill the newcomer's tween.
    const auto endIfCurrent = ScopeGuard::Lock(nullptr, [this, animation] {
        if (isCurrent(animation))
            endAnimation();
    });
    co_await animate(animation, {targetStage, targetValue}, duration, std::move(onStageChange));
}

int32_t Com_ProgressDisplayer::requiredValue(int32_t stage) const
{
    // Stages outside the list need 1, which keeps the divisor in `fillOf` above zero for them.
    return stage >= 0 && stage < std::ssize(m_StageRequiredValues) ? m_StageRequiredValues[stage] : 1;
}

float Com_ProgressDisplayer::fillOf(int32_t stage, float value) const
{
    // With stages of 10 and 20, value 5 in stage 1 gives 0.25, and stage 2 lies beyond the list
    // and gives 1. A requirement of zero or less also counts as full, which avoids dividing by
    // zero.
    if (stage >= std::ssize(m_StageRequiredValues) || requiredValue(stage) <= 0)
        return 1;
    return Clamp01(value / static_cast<float>(requiredValue(stage)));
}

// Units from the start of stage 0 to the point. With stages of 10 and 20, value 5 in stage 1 is
// 15. The sum is 64 bits wide, since several large stages may exceed 32.
int64_t Com_ProgressDisplayer::totalOf(Point point) const
{
    int64_t total = point.Value;
    for (int32_t stage = 0; stage < point.Stage && stage < std::ssize(m_StageRequiredValues); ++stage)
        total += m_StageRequiredValues[stage];
    return total;
}

void Com_ProgressDisplayer::show(int32_t stage, float value, float fill)
{
    m_DisplayStage = stage;
    m_DisplayValue = value;
    if (m_ImgFill)
        m_ImgFill->SetFillAmount(fill);
    if (!m_TxtProgress)
        return;
    const int64_t required = requiredValue(stage);
    // Taking the minimum first and the maximum last gives 0 even for a negative requirement, where
    // `std::clamp` would have its bounds reversed. A value of 12 in a stage of 10 reads "10/10".
    const int64_t shown = std::max<int64_t>(0, std::min<int64_t>(std::llrint(value), required));
    m_TxtProgress->SetText(m_DisplayMode == DisplayMode::Percentage ? Format("{0}%", std::lrint(fill * 100))
                                                                    : Format("{0}/{1}", shown, required));
}

void Com_ProgressDisplayer::commit(Point point)
{
    m_CurrentStage = point.Stage;
    m_CurrentValue = point.Value;
    const auto value = static_cast<float>(point.Value);
    show(point.Stage, value, fillOf(point.Stage, value));
}

/// The kill comes last: it resumes whoever awaits the animation, who may start the next one.
void Com_ProgressDisplayer::endAnimation()
{
    // The ticket goes stale and the flag is cleared before the kill, so the resumed animation sees
    // that it is over and its caller can start another.
    _animations.Overtake();
    m_IsAnimating = false;
    // The member is emptied before the kill, so a tween that a resumed caller stores there is not
    // overwritten.
    std::exchange(m_FillTween, {}).Kill();
}

Task<> Com_ProgressDisplayer::animate(LatestOnly::Ticket animation, Point target, float duration,
                                      StageCallback onStageChange)
{
    Point at{m_CurrentStage, m_CurrentValue};
    const int64_t distance = std::abs(totalOf(target) - totalOf(at));
    // Written as a negation so that a NaN duration also jumps straight to the target. Returning on
    // a zero distance protects the division below.
    if (!(duration > 0) || distance == 0)
        co_return commit(target);

    // Seconds for each unit of value. With stages of 10 and 20, going from 5 in stage 0 to 10 in
    // stage 1 covers 15 units; in 3 seconds that is 0.2 each, so the first segment takes 1 second
    // and the second takes 2.
    const float pace = duration / static_cast<float>(distance);
    float fill = fillOf(at.Stage, static_cast<float>(at.Value));
    // Each pass plays the present stage to its edge, which is full when going forwards and empty
    // when going back, and then enters the neighbour from the opposite edge. Going back from 4 in
    // stage 1 plays down to 0 and continues at the full value of stage 0.
    while (at.Stage != target.Stage) {
        const int32_t left = at.Stage;
        const bool isForward = left < target.Stage;
        const int32_t edge = isForward ? requiredValue(left) : 0;
        if (!co_await playSegment(at, fill, edge, isForward ? 1 : 0, pace) || !isCurrent(animation))
            co_return;

        at = isForward ? Point{left + 1, 0} : Point{left - 1, requiredValue(left - 1)};
        fill = isForward ? 0 : 1;
        // The new stage is drawn before the callbacks run, so the bar already shows it while the
        // animation waits for them.
        show(at.Stage, static_cast<float>(at.Value), fill);
        co_await changeStage(left, at.Stage, edge, onStageChange);
        if (!isCurrent(animation))
            co_return;
    }

    const float targetFill = fillOf(target.Stage, static_cast<float>(target.Value));
    if (!co_await playSegment(at, fill, target.Value, targetFill, pace) || !isCurrent(animation))
        co_return;
    // Here the old and new stage passed to the callbacks are the same, which tells a filled target
    // from a change of stage.
    if (target.Value == requiredValue(target.Stage))
        co_await changeStage(target.Stage, target.Stage, target.Value, onStageChange);
    // The callback just awaited may have called `SetProgress`, whose position must not be
    // overwritten.
    if (isCurrent(animation))
        commit(target);
}

/// Answers whether it ran to its end.
Task<bool> Com_ProgressDisplayer::playSegment(Point from, float fromFill, int32_t toValue, float toFill,
                                              float secondsPerUnit)
{
    // Value and fill travel as one vector, so the text and the bar stay in step.
    const Vector2 start(from.Value, fromFill);
    const Vector2 end(toValue, toFill);
    // `from` is captured by copy because the tween goes on calling this after the function has
    // returned.
    const Action<Vector2> step(this, [this, from](Vector2 now) { show(from.Stage, now.x, now.y); });
    const float seconds = std::abs(end.x - start.x) * secondsPerUnit;
    // Happens, for example, when the target is value 0 of a stage just entered going forwards. The
    // end is drawn at once and no tween is made.
    if (seconds <= 0) {
        step(end);
        return Task<bool>::Completed(true);
    }
    step(start);
    m_FillTween = Tweens::Value(start, end, seconds, step).LinkedTo(this);
    // The easing applies to each segment separately, so any ease but a linear one starts anew in
    // each stage.
    return (m_UseCustomCurve ? m_FillTween.WithEase(m_AnimationCurve) : m_FillTween.WithEase(m_AnimationEase)).Ended();
}

Task<> Com_ProgressDisplayer::changeStage(int32_t oldStage, int32_t newStage, int32_t triggerValue,
                                          StageCallback onStageChange)
{
    // Works on a copy, since the callback may replace or clear `OnStageChanged` while it is
    // awaited.
    if (const StageCallback own = OnStageChanged)
        co_await own(oldStage, newStage, triggerValue);
    if (onStageChange)
        co_await onStageChange(oldStage, newStage, triggerValue);
}

} // namespace Veltra::Core
