/*
 * Plays out-and-back punches on a transform's local scale, position or rotation. The static `Play`
 * methods find or add the component and forward to the `Punch` methods, which remember the value
 * at rest, work out the peak and let `punch` build a two-part sequence. A filled optional marks a
 * punch that has not completed; completion or `StopAndReset` empties it.
 */
#include "Core/Touch/TweenPunch.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Tween/Tweens.h"

namespace Veltra::Core {

VELTRA_REGISTER(TweenPunch)

Ref<TweenPunch> TweenPunch::Get(const Ref<SceneObject>& target)
{
    return target ? SceneObjectExtension::GetOrAddComponent<TweenPunch>(target) : nullptr;
}

Ref<TweenPunch> TweenPunch::Get(const Ref<Transform>& target)
{
    return target ? Get(target->Owner()) : nullptr;
}

Tween TweenPunch::PlayScale(const Ref<SceneObject>& target, float punchRatio, float duration, Action<> onComplete)
{
    return target ? PlayScale(target->GetTransform(), punchRatio, duration, std::move(onComplete)) : Tween();
}

Tween TweenPunch::PlayScale(const Ref<Transform>& target, float punchRatio, float duration, Action<> onComplete)
{
    if (!target)
        return {};
    return Get(target)->PunchScale(punchRatio, duration, DefaultRiseRatio, Ease::OutQuad, Ease::OutBack,
                                   std::move(onComplete));
}

Tween TweenPunch::PlayPosition(const Ref<Transform>& target, Vector3 punchOffset, float duration, Action<> onComplete)
{
    if (!target)
        return {};
    return Get(target)->PunchPosition(punchOffset, duration, DefaultRiseRatio, Ease::OutQuad, Ease::OutBack,
                                      std::move(onComplete));
}

Tween TweenPunch::PlayRotation(const Ref<Transform>& target, Vector3 punchAngle, float duration, Action<> onComplete)
{
    if (!target)
        return {};
    return Get(target)->PunchRotation(punchAngle, duration, DefaultRiseRatio, Ease::OutQuad, Ease::OutBack,
                                      std::move(onComplete));
}

Tween TweenPunch::PunchScale(float punchRatio, float duration, float riseRatio, Ease riseEase, Ease fallEase,
                             Action<> onComplete)
{
    // An earlier value is kept, so interrupting a punch does not shift the rest. From a rest of 1
    // and a ratio of 0.15 the peak is 1.15; a second punch begun at 1.1 still peaks at 1.15, not
    // 1.265, and returns to 1.
    _originalScale = _originalScale.value_or(GetTransform()->LocalScale());
    return punch(&Tweens::Scale, _originalScale, *_originalScale * (1 + punchRatio),
                 {duration, riseRatio, riseEase, fallEase}, std::move(onComplete));
}

Tween TweenPunch::PunchPosition(Vector3 punchOffset, float duration, float riseRatio, Ease riseEase, Ease fallEase,
                                Action<> onComplete)
{
    // While a value is remembered, the offset is added to it and not to the current position.
    _originalPosition = _originalPosition.value_or(GetTransform()->LocalPosition());
    return punch(&Tweens::MoveLocal, _originalPosition, *_originalPosition + punchOffset,
                 {duration, riseRatio, riseEase, fallEase}, std::move(onComplete));
}

Tween TweenPunch::PunchRotation(Vector3 punchAngle, float duration, float riseRatio, Ease riseEase, Ease fallEase,
                                Action<> onComplete)
{
    _originalRotation = _originalRotation.value_or(GetTransform()->LocalEulerAngles());
    return punch(&Tweens::Rotate, _originalRotation, *_originalRotation + punchAngle,
                 {duration, riseRatio, riseEase, fallEase}, std::move(onComplete));
}

void TweenPunch::StopAndReset()
{
    const Ref<Transform> transform = GetTransform();
    // The tweens must die first, or they would go on to overwrite the values restored below.
    Tweens::KillAll(transform);
    // A property without a remembered value is left as it is, so only unfinished punches are
    // undone.
    if (const auto scale = std::exchange(_originalScale, std::nullopt))
        transform->SetLocalScale(*scale);
    if (const auto position = std::exchange(_originalPosition, std::nullopt))
        transform->SetLocalPosition(*position);
    if (const auto rotation = std::exchange(_originalRotation, std::nullopt))
        transform->SetLocalEulerAngles(*rotation);
}

void TweenPunch::OnDestroy()
{
    // The sequence's completion refers to this component's fields, so it must not run on after
    // them.
    Tweens::KillAll(GetTransform());
}

Tween TweenPunch::punch(Motion motion, std::optional<Vector3>& rest, Vector3 peak, const Timing& timing,
                        Action<> onComplete)
{
    const Ref<Transform> transform = GetTransform();
    // `rest` must already hold a value, which each `Punch` method ensures before calling.
    const Vector3 restValue = *rest;
    const auto finish = [&rest, onComplete = std::move(onComplete)] {
        // The rest is cleared before the callback, so a punch started from there can remember its
        // own; clearing afterwards would wipe that value in mid-punch.
        rest.reset();
        onComplete.CallIfSet();
    };

    // This comes before the new tweens are created, since they have the same target and would be
    // killed as well.
    Tweens::KillAll(transform);
    // With the default 0.25 seconds and ratio of 0.3, the way out takes 0.075 seconds and the way
    // back 0.175.
    return Sequence()
        .Then(motion(transform, peak, timing.Duration * timing.RiseRatio).WithEase(timing.RiseEase))
        .Then(motion(transform, restValue, timing.Duration * (1 - timing.RiseRatio)).WithEase(timing.FallEase))
        .WithTarget(transform)
        .OnComplete({this, finish});
}

} // namespace Veltra::Core
