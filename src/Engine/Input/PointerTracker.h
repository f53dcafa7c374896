#pragma once

#include "Engine/Input/PointerEvent.h"

#include <vector>

namespace Veltra {

/// Follows one pointer for the `EventSystem`, and tells the objects that it touches.
class PointerTracker {
public:
    explicit PointerTracker(int32_t pointerId) { _event.PointerId = pointerId; }

    bool IsPressed() const { return _isPressed; }
    const Ref<SceneObject>& EnteredObject() const { return _event.EnteredObject; }

    void MoveTo(Vector2 position);
    void Press();
    void Release();
    void Scroll(Vector2 steps);

    /// Finds what lies under the pointer now, and tells the objects that it has left.
    void LookUnder();

    /// Ends a press without click or drop, and leaves every object.
    void Vanish();

private:
    void enter(const Ref<SceneObject>& object);
    void beginDrag();
    void releasePressedObject();
    void endPress();

    PointerEvent _event;
    /// The entered object and its ancestors, innermost first.
    std::vector<Ref<SceneObject>> _hovered;
    Ref<SceneObject> _clickCandidate;
    bool _isPressed = false;
    bool _isPlaced = false;
};

} // namespace Veltra
