#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"

#include <functional>
#include <type_traits>

namespace Veltra {
class Transform;
}

/// Starts tweens. Times are in seconds. A tween of an object's property is filed under that object, and goes from
/// the value that the property has when the tween begins. Nothing is written before the next tween update, also
/// with a duration of 0.
namespace Veltra::Tweens {

/// Makes, when a tween begins, the function that is called every frame with the share of the change that is done.
using StepMaker = Delegate<Action<float>()>;

/// The general form, on which the others are built.
Tween Custom(float duration, StepMaker makeStep);

/// Kills every tween filed under `target`, and every sequence with such a part.
void KillAll(const Ref<Object>& target);

/// Whether `KillAll` would find anything.
bool IsTweening(const Ref<Object>& target);

/// Tweens and sequences that have not ended, for leak checks.
int ActiveCount();

/// The value on the way from `from` to `to`, and exactly `to` on arrival.
template <class T>
T Between(const T& from, const T& to, float share)
{
    return share == 1 ? to : Lerp(from, to, share);
}

/// Calls `set` every frame with a number, vector or colour on its way from `from` to `to`.
template <class T>
Tween Value(T from, std::type_identity_t<T> to, float duration, std::type_identity_t<Action<T>> set)
{
    return Custom(duration, [=] { return [=](float share) { set(Between(from, to, share)); }; });
}

/// Tweens what `get(*target)` reads and `set(*target, value)` writes; both may be member functions.
template <class Target, class Get, class Set, class T>
Tween Property(Ref<Target> target, Get get, Set set, T to, float duration)
{
    const auto makeStep = [=] {
        const T from = std::invoke(get, *target);
        return [=](float share) { std::invoke(set, *target, Between(from, to, share)); };
    };
    return Custom(duration, makeStep).WithTarget(&*target);
}

/// The position in the world.
Tween Move(Ref<Transform> target, Vector3 to, float duration);
Tween MoveLocal(Ref<Transform> target, Vector3 to, float duration);
Tween MoveAnchored(Ref<Transform> target, Vector2 to, float duration);
Tween Scale(Ref<Transform> target, Vector3 to, float duration);

/// The local angles, in degrees, each the shortest way round.
Tween Rotate(Ref<Transform> target, Vector3 to, float duration);

/// For anything with `GetColor` and `SetColor`.
template <class Target>
Tween Tint(Ref<Target> target, Color to, float duration)
{
    return Property(target, &Target::GetColor, &Target::SetColor, to, duration);
}

/// For anything with `Alpha` and `SetAlpha`, or else the alpha of its colour.
template <class Target>
Tween Fade(Ref<Target> target, float to, float duration)
{
    if constexpr (requires { target->SetAlpha(target->Alpha()); }) {
        return Property(target, &Target::Alpha, &Target::SetAlpha, to, duration);
    } else {
        const auto get = [](Target& faded) { return faded.GetColor().a; };
        const auto set = [](Target& faded, float alpha) { faded.SetColor(faded.GetColor().WithAlpha(alpha)); };
        return Property(target, get, set, to, duration);
    }
}

} // namespace Veltra::Tweens
