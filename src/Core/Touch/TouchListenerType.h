#pragma once

#include "Engine/Base/Enum.h"

namespace Veltra::Core {

enum class TouchListenerType : int32_t {
    /// The release of a press that became no double tap, long press or drag.
    Click = 0,
    /// Right after `Click`.
    SingleTap = 1,
    /// The second press within the double-tap time. Its release clicks nothing.
    DoubleTap = 2,
    LongPress = 3,
    /// The pointer leaves during a press whose `LongPress` has been raised.
    LongCancel = 4,
    TouchStart = 5,
    /// Draggable recognizers only, like `DragStart` and `DragEnd`.
    TouchMove = 6,
    TouchEnd = 7,
    /// The pointer leaves the object, pressed or not.
    TouchCancel = 8,
    DragStart = 9,
    DragEnd = 10,
};
VELTRA_ENUM(TouchListenerType, Click, SingleTap, DoubleTap, LongPress, LongCancel, TouchStart, TouchMove, TouchEnd,
            TouchCancel, DragStart, DragEnd)

} // namespace Veltra::Core
