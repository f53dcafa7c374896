#pragma once

#include "Engine/Async/Task.h"
#include "HOT/Fly/FlyContext.h"

namespace Veltra::HOT {

/// Moves the items of a batch, and ends when the last has arrived. The run keeps it alive until then.
struct IFlyStrategy {
    virtual ~IFlyStrategy() = default;
    virtual Task<> Execute(FlyItems items, Vector3 startPos, Vector3 endPos, std::shared_ptr<FlyContext> context) = 0;
};

/// Sends the items off one after the other, each along the path that the subclass gives it.
class StaggeredFlyStrategy : public IFlyStrategy {
public:
    Task<> Execute(FlyItems items, Vector3 startPos, Vector3 endPos, std::shared_ptr<FlyContext> context) final;

protected:
    /// The position at each share of the flight.
    using Path = Delegate<Vector3(float)>;

    virtual Path pathOf(const SceneObject& item, Vector3 start, Vector3 end, const FlyContext& context) const = 0;
};

/// `Perpendicular` bends to the right of the way, `PerpendicularReverse` to its left.
enum class CurveDirection { Up, Down, Left, Right, Perpendicular, PerpendicularReverse };

/// A curve from the start position to the end.
class FlyStrategyBezier : public StaggeredFlyStrategy {
public:
    /// The control point lies `curveHeight` from the middle of the way, so the curve rises half as far.
    explicit FlyStrategyBezier(float curveHeight = 100, CurveDirection direction = CurveDirection::Up)
        : _curveHeight(curveHeight), _direction(direction)
    {}

    explicit FlyStrategyBezier(Vector3 controlPoint) : _customControlPoint(controlPoint) {}

private:
    Path pathOf(const SceneObject& item, Vector3 start, Vector3 end, const FlyContext& context) const override;
    Vector3 offsetDirection(Vector3 way) const;

    float _curveHeight = 0;
    CurveDirection _direction = CurveDirection::Up;
    std::optional<Vector3> _customControlPoint;
};

/// A straight line from wherever the item is; start positions do not count.
class FlyStrategyLine : public StaggeredFlyStrategy {
    Path pathOf(const SceneObject& item, Vector3 start, Vector3 end, const FlyContext& context) const override;
};

} // namespace Veltra::HOT
