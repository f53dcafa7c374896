#pragma once

#include "Core/Touch/TouchListener.h"

namespace Veltra::Core {

/// The recognizer that also raises `TouchMove`, `DragStart` and `DragEnd`. It passes the drag on to the nearest
/// ancestor that takes one, so a draggable button in a list still scrolls the list.
class TouchListenerDraggable : public TouchListener,
                               public IBeginDragHandler,
                               public IDragHandler,
                               public IEndDragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    Ref<SceneObject> _dragTarget;
    PointerEvent _lastDrag;

    VELTRA_COMPONENT(TouchListenerDraggable, TouchListener)
};

} // namespace Veltra::Core
