#pragma once

#include "Engine/Base/Math.h"

namespace Veltra {

/// The system's own event queue, running without a display. Frames read it as they read a window's, so what a test
/// puts in it takes the same way as what the player does.
class SystemEvents {
public:
    SystemEvents();
    SystemEvents(const SystemEvents&) = delete;
    SystemEvents& operator=(const SystemEvents&) = delete;
    ~SystemEvents();

    /// Moves the mouse onto the screen pixel that holds `screenPoint`, and turns its wheel by `notches`, away from the
    /// player when positive. The next frame takes both.
    void TurnWheel(Vector2 screenPoint, float notches) const;
};

} // namespace Veltra
