/*
 * Moves the items of a batch from start to end, one take-off after another. `Execute` walks the
 * items, waits out the gaps and asks the subclass for a path, and `fly` then drives one item along
 * that path with a tween over the share from 0 to 1. When the tween ends, `arrive` gives the
 * feedback and runs the callbacks. The subclasses supply only the path: a quadratic Bezier curve
 * or a straight line.
 */
#include "HOT/Fly/FlyStrategy.h"

#include "Engine/Async/Wait.h"
#include "Engine/Base/Random.h"
#include "Engine/Tween/Tweens.h"
#include "HOT/Fly/FlySystem.h"

namespace Veltra::HOT {
namespace {

float jitter(float range)
{
    return range > 0 ? Random::Range(-range, range) : 0;
}

// `index` is the item's place in the list and not its turn to leave, so reversing the order does
// not swap positions.
Vector3 positionOf(size_t index, const std::vector<Vector3>& custom, Vector3 ofBatch)
{
    return index < custom.size() ? custom[index] : ofBatch;
}

void arrive(const Ref<SceneObject>& item, int32_t index, const FlyContext& context)
{
    if (!context.CanPlayFeedback || context.CanPlayFeedback())
        FlySystem::EmitFlyInParticle(context.FlyInParticle);
    context.OnItemArrive.CallIfSet(item, index);
    context.OnItemArriveEx.CallIfSet(item, index, context);
    // Hiding comes last so that the callbacks find the item as it landed. The item is tested only
    // now because a callback may have destroyed it.
    if (context.HideOnArrive && item)
        item->SetActive(false);
}

// The parameters are taken by value since the coroutine goes on using them after the caller's loop
// has moved on.
Task<> fly(Ref<SceneObject> item, int32_t index, Delegate<Vector3(float)> path, std::shared_ptr<FlyContext> context)
{
    // Not tied to the item: whoever counts arrivals must hear of it even when the item is gone.
    const Action<float> move = [item, path](float share) {
        if (item)
            item->GetTransform()->SetPosition(path(share));
    };
    // Puts the item on its start before the tween's first step; otherwise it would show at its
    // spawn place until then.
    move(0);
    // Tweens step in the order of their making, and the scaling must be over when the arrival runs.
    if (context->TargetScale)
        Tweens::Scale(item->GetTransform(), *context->TargetScale, context->Duration).WithEase(context->FlyEase);
    const Tween flight = Tweens::Value(0.0f, 1, context->Duration, move).WithEase(context->FlyEase);
    // A flight that does not report a true end finishes without an arrival, so it gives no puff
    // and no callback.
    if (co_await flight.Ended())
        arrive(item, index, *context);
}

} // namespace

Task<> StaggeredFlyStrategy::Execute(FlyItems items, Vector3 startPos, Vector3 endPos,
                                     std::shared_ptr<FlyContext> context)
{
    std::vector<Task<>> flights;
    for (size_t step = 0; step < items.size(); ++step) {
        // Three items in reverse leave as 2, 1, 0, and each keeps its own index for positions and
        // callbacks.
        const size_t index = context->ReverseItemOrder ? items.size() - 1 - step : step;
        const Ref<SceneObject>& item = items[index];
        // The first step and dead items cost no gap. The clamp matters when the range exceeds the
        // interval: 0.05 with a range of 0.1 could come to -0.05, which becomes 0.
        if (item && step > 0 && context->Interval > 0)
            co_await Delay(std::max(0.0f, context->Interval + jitter(context->IntervalRandomRange)));
        // Tested after the wait, since the item may have been destroyed meanwhile.
        if (!item)
            continue;
        const Vector3 start = positionOf(index, context->CustomStartPosList, startPos);
        const Vector3 end = positionOf(index, context->CustomEndPosList, endPos);
        flights.push_back(fly(item, static_cast<int32_t>(index), pathOf(*item, start, end, *context), context));
    }
    co_await WhenAll(flights);
}

StaggeredFlyStrategy::Path FlyStrategyBezier::pathOf(const SceneObject&, Vector3 start, Vector3 end,
                                                     const FlyContext& context) const
{
    const Vector3 direction = offsetDirection(end - start);
    // A custom control point replaces the one made from the curve height, but the random shift
    // applies to both. From (0, 0, 0) to (200, 0, 0) with height 100 and `Up`, the control point
    // is (100, 100, 0), and at t = 0.5 the curve passes (100, 50, 0).
    const Vector3 control = _customControlPoint.value_or((start + end) / 2.0f + direction * _curveHeight) +
                            direction * jitter(context.CurveHeightRandomRange);
    // Captures by value, because the path is used long after this call has returned.
    return [=](float t) { return (1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end; };
}

Vector3 FlyStrategyBezier::offsetDirection(Vector3 way) const
{
    const float length = glm::length(way);
    // The way turned clockwise by a quarter in the xy plane: (3, 4, 0) gives (0.8, -0.6, 0). When
    // start and end coincide the result is zero, which avoids a division by zero and leaves the
    // curve without a sideways bend.
    const Vector3 toTheRight = length > 1e-5f ? Vector3(way.y, -way.x, 0) / length : Vector3();
    switch (_direction) {
    case CurveDirection::Down:
        return {0, -1, 0};
    case CurveDirection::Left:
        return {-1, 0, 0};
    case CurveDirection::Right:
        return {1, 0, 0};
    case CurveDirection::Perpendicular:
        return toTheRight;
    case CurveDirection::PerpendicularReverse:
        return -toTheRight;
    default:
        return {0, 1, 0};
    }
}

StaggeredFlyStrategy::Path FlyStrategyLine::pathOf(const SceneObject& item, Vector3, Vector3 end,
                                                   const FlyContext&) const
{
    // The position is read at take-off and not at spawning, so an item that moved during the
    // delays sets out from where it is now.
    return [from = item.GetTransform()->Position(), end](float share) { return Tweens::Between(from, end, share); };
}

} // namespace Veltra::HOT
