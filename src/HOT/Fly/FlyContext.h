#pragma once

#include "Engine/Base/AnyValue.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Ease.h"

namespace Veltra::HOT {

using FlyItems = std::vector<Ref<SceneObject>>;

/// The options and callbacks of one batch. Times are scaled seconds, and positions are in the world.
struct FlyContext {
    /// Of one item's flight.
    float Duration = 0.6f;
    /// Between the starts of two items, give or take the range.
    float Interval = 0.05f;
    float IntervalRandomRange = 0;
    float CurveHeightRandomRange = 0;

    /// Before anything happens; before `OnAllComplete`; between spawning and flying.
    float StartDelay = 0;
    float EndDelay = 0;
    float PreFlyDelay = 0;

    /// A template that `FlySystem::InitObjPool` has loaded: it puffs at the target for each arrival that
    /// `CanPlayFeedback` allows.
    std::string FlyInParticleAddress;
    Delegate<bool()> CanPlayFeedback;
    Ref<ParticleEmitter> FlyInParticle;

    Ease FlyEase = Ease::InSine;
    std::optional<Vector3> OriginScale;
    std::optional<Vector3> TargetScale;
    bool HideOnArrive = false;

    /// By item index; items beyond a list use the batch's position.
    std::vector<Vector3> CustomStartPosList;
    std::vector<Vector3> CustomEndPosList;
    bool ReverseItemOrder = false;

    /// The caller's own, for `OnItemArriveEx`.
    int32_t ArgId = 0;
    int32_t ArgValue = 0;
    AnyValue ArgExtra;

    Action<> OnAllComplete;
    Action<> OnFlyStart;
    Action<Ref<SceneObject>> OnItemInit;
    Action<Ref<SceneObject>> OnItemFly;
    /// An item that was destroyed in flight still arrives, as a dead reference.
    Action<Ref<SceneObject>, int32_t> OnItemArrive;
    Action<Ref<SceneObject>, int32_t, const FlyContext&> OnItemArriveEx;
};

} // namespace Veltra::HOT
