/*
 * Gathers the settings of one batch of flying items and hands them to `FlySystem`. The setters
 * only store values and return the builder, so they chain in any order and a later call overwrites
 * an earlier one. Positions, parent, strategy and spawner stay in the builder itself, while the
 * timings, looks and callbacks go into the shared `FlyContext`. `Start` comes last: it fills in a
 * default strategy and passes the builder on.
 */
#include "HOT/Fly/FlyBuilder.h"

#include "Engine/Base/Log.h"
#include "HOT/Fly/FlySystem.h"

namespace Veltra::HOT {

FlyBuilder& FlyBuilder::SetParent(Ref<SceneObject> parent)
{
    _parent = std::move(parent);
    return *this;
}

FlyBuilder& FlyBuilder::From(Vector3 position)
{
    _startPos = position;
    return *this;
}

FlyBuilder& FlyBuilder::From(const Ref<SceneObject>& node)
{
    // The position is read at once, so the node must be alive here; it is not kept and may go away
    // afterwards.
    _startPos = node->GetTransform()->Position();
    return *this;
}

FlyBuilder& FlyBuilder::To(Vector3 position)
{
    _endPos = position;
    return *this;
}

FlyBuilder& FlyBuilder::To(const Ref<SceneObject>& node)
{
    _endPos = node->GetTransform()->Position();
    return *this;
}

// Either list may be short or empty. With 5 items and 3 start positions, items 3 and 4 take the
// position from `From`. `FlyStrategyLine` ignores the start list, since it sets out from the item
// itself.
FlyBuilder& FlyBuilder::SetCustomPositions(std::vector<Vector3> start, std::vector<Vector3> end)
{
    _context->CustomStartPosList = std::move(start);
    _context->CustomEndPosList = std::move(end);
    return *this;
}

FlyBuilder& FlyBuilder::SetSpawner(std::shared_ptr<IFlySpawner> spawner)
{
    _spawner = std::move(spawner);
    return *this;
}

FlyBuilder& FlyBuilder::UseStrategy(std::shared_ptr<IFlyStrategy> strategy)
{
    _strategy = std::move(strategy);
    return *this;
}

FlyBuilder& FlyBuilder::UseBezier(float curveHeight, CurveDirection direction)
{
    _strategy = std::make_shared<FlyStrategyBezier>(curveHeight, direction);
    return *this;
}

FlyBuilder& FlyBuilder::UseLine()
{
    _strategy = std::make_shared<FlyStrategyLine>();
    return *this;
}

// Only `FlyStrategyBezier` reads this. A range of 20 shifts each item's control point by -20 to 20
// along the curve's direction; zero or less shifts nothing.
FlyBuilder& FlyBuilder::SetCurveHeightRandom(float range)
{
    _context->CurveHeightRandomRange = range;
    return *this;
}

FlyBuilder& FlyBuilder::SetEase(Ease ease)
{
    _context->FlyEase = ease;
    return *this;
}

// `from` is passed to the spawner, which decides what to do with it, whereas `to` is reached by a
// tween during the flight. Leaving out `to` clears a target set earlier.
FlyBuilder& FlyBuilder::SetScale(Vector3 from, std::optional<Vector3> to)
{
    _context->OriginScale = from;
    _context->TargetScale = to;
    return *this;
}

FlyBuilder& FlyBuilder::SetHideOnArrive(bool hide)
{
    _context->HideOnArrive = hide;
    return *this;
}

FlyBuilder& FlyBuilder::SetReverseOrder(bool reverse)
{
    _context->ReverseItemOrder = reverse;
    return *this;
}

FlyBuilder& FlyBuilder::SetDuration(float seconds)
{
    _context->Duration = seconds;
    return *this;
}

// Leaves the random range of an earlier `SetIntervalRandom` in force.
FlyBuilder& FlyBuilder::SetInterval(float seconds)
{
    _context->Interval = seconds;
    return *this;
}

// An interval of 0.1 with a range of 0.04 gives gaps of 0.06 to 0.14 seconds. With an interval of
// 0 the range has no effect, and the items leave together.
FlyBuilder& FlyBuilder::SetIntervalRandom(float interval, float randomRange)
{
    _context->Interval = interval;
    _context->IntervalRandomRange = randomRange;
    return *this;
}

FlyBuilder& FlyBuilder::SetDelay(float start, float end)
{
    _context->StartDelay = start;
    _context->EndDelay = end;
    return *this;
}

FlyBuilder& FlyBuilder::SetPreFlyDelay(float delay)
{
    _context->PreFlyDelay = delay;
    return *this;
}

FlyBuilder& FlyBuilder::SetFlyInParticle(std::string address)
{
    _context->FlyInParticleAddress = std::move(address);
    return *this;
}

// Asked anew at each arrival, and it governs the particle alone: the arrival callbacks run
// whatever it answers.
FlyBuilder& FlyBuilder::SetFeedbackPredicate(Delegate<bool()> predicate)
{
    _context->CanPlayFeedback = std::move(predicate);
    return *this;
}

FlyBuilder& FlyBuilder::SetArgs(int32_t value, int32_t id)
{
    _context->ArgValue = value;
    _context->ArgId = id;
    return *this;
}

FlyBuilder& FlyBuilder::SetExtraArg(AnyValue arg)
{
    _context->ArgExtra = std::move(arg);
    return *this;
}

// Runs after the start delay but before the spawner is asked for items.
FlyBuilder& FlyBuilder::OnStart(Action<> callback)
{
    _context->OnFlyStart = std::move(callback);
    return *this;
}

FlyBuilder& FlyBuilder::OnItemInit(Action<Ref<SceneObject>> callback)
{
    _context->OnItemInit = std::move(callback);
    return *this;
}

// Runs once per item after all `OnItemInit` calls, and still before the pre-fly delay, so the
// items have not moved yet.
FlyBuilder& FlyBuilder::OnItemFly(Action<Ref<SceneObject>> callback)
{
    _context->OnItemFly = std::move(callback);
    return *this;
}

FlyBuilder& FlyBuilder::OnItemArrive(Action<Ref<SceneObject>, int32_t> callback)
{
    _context->OnItemArrive = std::move(callback);
    return *this;
}

// Has a slot of its own beside the two-argument form. When both are set, both run, this one
// second.
FlyBuilder& FlyBuilder::OnItemArrive(Action<Ref<SceneObject>, int32_t, const FlyContext&> callback)
{
    _context->OnItemArriveEx = std::move(callback);
    return *this;
}

// Runs after the end delay and before the items go back to the spawner. A batch without items gets
// this call too.
FlyBuilder& FlyBuilder::OnComplete(Action<> callback)
{
    _context->OnAllComplete = std::move(callback);
    return *this;
}

void FlyBuilder::Start()
{
    if (!_strategy)
        UseLine();
    if (_spawner)
        FlySystem::I().ExecuteFly(*this);
    else
        Log::Error("FlyBuilder: No Spawner set!");
}

} // namespace Veltra::HOT
