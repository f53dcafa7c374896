#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Engine/Input/InputEvent.h"

namespace Veltra {

class Camera;
class SceneObject;

/// The state of one pointer, as its handlers see it. Positions are in screen pixels, from the bottom left.
struct PointerEvent {
    int32_t PointerId = MousePointerId;
    Vector2 Position;
    /// The movement since the pointer's previous event.
    Vector2 Delta;
    Vector2 PressPosition;
    /// The wheel's steps, in a scroll event. Away from the user is +y.
    Vector2 ScrollDelta;

    /// The topmost object under the pointer, and the camera it is seen through (none on an overlay canvas).
    Ref<SceneObject> EnteredObject;
    Ref<Camera> EnterCamera;

    /// The object that took the press, and the camera through which the press hit.
    Ref<SceneObject> PressedObject;
    Ref<Camera> PressCamera;

    /// The object that takes the drag of this press; in a drop, the one being dropped.
    Ref<SceneObject> DraggedObject;
    bool IsDragging = false;
};

} // namespace Veltra
