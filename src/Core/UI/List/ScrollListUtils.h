#pragma once

#include "Engine/Ui/ScrollList.h"

namespace Veltra::Core::UI {

/// How the time of a transport scroll follows from its distance. Speeds are UI units a second.
struct TransportScrollConfig {
    float baseSpeed = 0;
    float maxSpeed = 0;
    float minDuration = 0;
    float maxDuration = 0;
    /// Beyond this distance the speed grows.
    float accelerationDistance = 0;
    /// The share of time that is added, for braking, beyond twice that distance.
    float decelerationRatio = 0;

    static constexpr TransportScrollConfig Default() { return {800, 2000, 0.2f, 2, 400, 0.3f}; }
    static constexpr TransportScrollConfig Fast() { return {1500, 4000, 0.1f, 1.5f, 300, 0.2f}; }
    static constexpr TransportScrollConfig UltraFast() { return {2500, 6000, 0.05f, 1, 200, 0.1f}; }
    static constexpr TransportScrollConfig Slow() { return {400, 1000, 0.5f, 3, 600, 0.5f}; }
};

namespace ScrollListUtils {

/// Glides to the cell, taking longer and speeding up the further it is. The distance is judged as if all cells were
/// `cellHeight` long. `offsetY` is the share of the cell that ends up outside the view.
void DoTransportScroll(ScrollList& scroller, int32_t targetIndex, float cellHeight, float offsetY,
                       Action<> callback = nullptr,
                       const TransportScrollConfig& config = TransportScrollConfig::Default());

} // namespace ScrollListUtils

namespace ScrollListExtensions {

/// Reloads the list, and has its `ScrollListLayoutElement`, if it has one, measured again.
void ReloadDataAndRefreshLayout(ScrollList& scroller, float scrollPositionFactor = 0);

} // namespace ScrollListExtensions
} // namespace Veltra::Core::UI
