#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Math.h"

#include <cstdint>

namespace Veltra {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
VELTRA_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

/// A pressed pointer in one frame. Every touch shows as `Began` in one frame and as `Ended` or `Canceled` in a
/// later one, however brief it was.
struct Touch {
    int32_t PointerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    /// In screen pixels, from the bottom left.
    Vector2 Position;
    /// The movement during this frame.
    Vector2 Delta;
};

} // namespace Veltra
