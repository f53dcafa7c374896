/*
 * Turns the distance to a cell into a duration and an easing curve, then hands both to the
 * scroller's own jump. Distance comes first, since speed, braking and curve all follow from it.
 * The second entry point reloads a list and then has its layout element measured again.
 */
#include "Core/UI/List/ScrollListUtils.h"

#include "Core/UI/List/ScrollListLayoutElement.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core::UI {
namespace {

struct TransportScrollParams {
    float duration;
    Ease tweenType;
};

float CalculateScrollDistance(const ScrollList& scroller, int32_t targetIndex, float cellHeight)
{
    // Spacing and `offsetY` are left out of the distance, so they shift the landing point but not
    // the time.
    return static_cast<float>(std::abs(static_cast<double>(targetIndex) * cellHeight - scroller.ScrollPosition()));
}

TransportScrollParams CalculateTransportScrollParams(float scrollDistance, const TransportScrollConfig& config)
{
    const bool isNear = scrollDistance <= config.accelerationDistance;
    // Speed grows with the root of the distance. With `Default()`, 1600 units give sqrt(1600 /
    // 400) * 800 = 1600 a second, so 1 s, and braking makes that 1.3 s.
    const float speed =
        isNear ? config.baseSpeed
               : std::min(std::sqrt(scrollDistance / config.accelerationDistance) * config.baseSpeed, config.maxSpeed);
    float duration = scrollDistance / speed;
    if (scrollDistance > 2 * config.accelerationDistance)
        duration *= 1 + config.decelerationRatio;
    // The minimum is applied last, so it wins over a smaller maximum, and a distance of 0 still
    // takes `minDuration`.
    return {std::max(config.minDuration, std::min(duration, config.maxDuration)),
            isNear ? Ease::OutQuad : Ease::InOutCubic};
}

} // namespace

void ScrollListUtils::DoTransportScroll(ScrollList& scroller, int32_t targetIndex, float cellHeight, float offsetY,
                                        Action<> callback, const TransportScrollConfig& config)
{
    const auto [duration, tweenType] =
        CalculateTransportScrollParams(CalculateScrollDistance(scroller, targetIndex, cellHeight), config);
    scroller.JumpToDataIndex(targetIndex, {.CellOffset = offsetY,
                                           .UseSpacing = false,
                                           .Curve = tweenType,
                                           .Duration = duration,
                                           .OnComplete = std::move(callback)});
}

void ScrollListExtensions::ReloadDataAndRefreshLayout(ScrollList& scroller, float scrollPositionFactor)
{
    scroller.ReloadData(scrollPositionFactor);
    if (const auto element = scroller.Owner()->GetComponent<ScrollListLayoutElement>())
        element->RefreshLayout();
}

} // namespace Veltra::Core::UI
