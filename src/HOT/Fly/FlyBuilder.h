/*
 * Declares the builder for a batch of flying items and the plain bundle that a run works from. The
 * builder collects settings through chained calls, and `Build` turns them into a `FlyBatch`, which
 * `FlySystem` takes by itself when it launches the run. From then on the run depends on the bundle
 * and no longer on the builder, so a temporary builder will do.
 */
#pragma once

#include "HOT/Fly/FlySpawner.h"
#include "HOT/Fly/FlyStrategy.h"

namespace Veltra::HOT {

/// Everything that one run needs.
struct FlyBatch {
    // Shared with the builder and not a copy, so options set after the launch still reach a run
    // that has yet to read them.
    std::shared_ptr<FlyContext> Context;
    Vector3 Start;
    Vector3 End;
    // When this is none, `FlySystem::ExecuteFly` puts its own root parent in its place.
    Ref<SceneObject> Parent;
    // Held here so that strategy and spawner outlive the suspensions of the run.
    std::shared_ptr<IFlyStrategy> Strategy;
    std::shared_ptr<IFlySpawner> Spawner;
};

/// Describes one batch and starts it; `FlyContext` tells what the options mean. A node counts where it is at the call.
///
///     FlySystem::I().Create().SetSpawner(coins).From(chest).To(purse).UseBezier(2).SetHideOnArrive().Start();
class FlyBuilder {
public:
    FlyBuilder& SetParent(Ref<SceneObject> parent);
    FlyBuilder& From(Vector3 position);
    FlyBuilder& From(const Ref<SceneObject>& node);
    FlyBuilder& To(Vector3 position);
    FlyBuilder& To(const Ref<SceneObject>& node);
    FlyBuilder& SetCustomPositions(std::vector<Vector3> start, std::vector<Vector3> end);
    FlyBuilder& SetSpawner(std::shared_ptr<IFlySpawner> spawner);

    FlyBuilder& UseStrategy(std::shared_ptr<IFlyStrategy> strategy);
    FlyBuilder& UseBezier(float curveHeight = 100, CurveDirection direction = CurveDirection::Up);
    FlyBuilder& UseLine();
    FlyBuilder& SetCurveHeightRandom(float range);
    FlyBuilder& SetEase(Ease ease);
    FlyBuilder& SetScale(Vector3 from, std::optional<Vector3> to = {});
    FlyBuilder& SetHideOnArrive(bool hide = true);
    FlyBuilder& SetReverseOrder(bool reverse = true);

    FlyBuilder& SetDuration(float seconds);
    FlyBuilder& SetInterval(float seconds);
    FlyBuilder& SetIntervalRandom(float interval, float randomRange);
    FlyBuilder& SetDelay(float start, float end);
    FlyBuilder& SetPreFlyDelay(float delay);

    FlyBuilder& SetFlyInParticle(std::string address);
    FlyBuilder& SetFeedbackPredicate(Delegate<bool()> predicate);
    FlyBuilder& SetArgs(int32_t value, int32_t id = 0);
    FlyBuilder& SetExtraArg(AnyValue arg);

    FlyBuilder& OnStart(Action<> callback);
    FlyBuilder& OnItemInit(Action<Ref<SceneObject>> callback);
    FlyBuilder& OnItemFly(Action<Ref<SceneObject>> callback);
    FlyBuilder& OnItemArrive(Action<Ref<SceneObject>, int32_t> callback);
    FlyBuilder& OnItemArrive(Action<Ref<SceneObject>, int32_t, const FlyContext&> callback);
    FlyBuilder& OnComplete(Action<> callback);

    /// Flies in a line unless a strategy was chosen. Without a spawner it only logs an error.
    void Start();

    // Copies the positions and shares the rest. It checks nothing: strategy and spawner may still
    // be null, which `ExecuteFly` refuses.
    FlyBatch Build() const { return {_context, _startPos, _endPos, _parent, _strategy, _spawner}; }

private:
    // Made along with the builder, so the setters can write to it without a check. Copies of a
    // builder share it.
    std::shared_ptr<FlyContext> _context = std::make_shared<FlyContext>();
    Vector3 _startPos;
    Vector3 _endPos;
    Ref<SceneObject> _parent;
    std::shared_ptr<IFlyStrategy> _strategy;
    std::shared_ptr<IFlySpawner> _spawner;
};

} // namespace Veltra::HOT
