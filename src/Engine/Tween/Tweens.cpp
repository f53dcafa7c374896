/*
 * Starts the ready-made transform tweens and answers questions about running ones. The transform
 * functions pair a getter with a setter and hand them to `Property`, which goes through `Custom`
 * to `TweenState::Start`.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TweenState.h"

namespace Veltra::Tweens {

Tween Custom(float duration, StepMaker makeStep)
{
    return Tween(TweenState::Start(duration, std::move(makeStep)));
}

void KillAll(const Ref<Object>& target)
{
    // A callback may already have killed a later tween of this list; killing that one again does
    // nothing.
    for (const auto& tween : TweenState::Find(target))
        tween->Kill();
}

bool IsTweening(const Ref<Object>& target)
{
    return std::ranges::any_of(TweenState::Find(target), &TweenState::IsActive);
}

int ActiveCount()
{
    return TweenState::RunningCount();
}

Tween Move(Ref<Transform> target, Vector3 to, float duration)
{
    return Property(target, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween MoveLocal(Ref<Transform> target, Vector3 to, float duration)
{
    return Property(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween MoveAnchored(Ref<Transform> target, Vector2 to, float duration)
{
    return Property(target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, to, duration);
}

Tween Scale(Ref<Transform> target, Vector3 to, float duration)
{
    return Property(target, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Rotate(Ref<Transform> target, Vector3 to, float duration)
{
    const auto anglesNearestToGoal = [to](const Transform& transform) {
        const Vector3 angles = transform.LocalEulerAngles();
        // Shifts the start by whole turns instead of the goal, so the tween still ends exactly on
        // `to`. From 350 to 10 degrees, round(-340 / 360) is -1, so it starts at -10 and turns by
        // 20 degrees.
        return angles + 360.0f * glm::round((to - angles) / 360.0f);
    };
    return Property(target, anglesNearestToGoal, &Transform::SetLocalEulerAngles, to, duration);
}

} // namespace Veltra::Tweens
