#pragma once

#include "Engine/Input/PointerEvent.h"

// A component receives pointer events by also deriving from these, for as long as it is active and enabled. An event
// goes to the object that was hit or, failing that, to its nearest ancestor that handles it.
//
// A tap is: down, up, click. A drag is: down, begin drag, drag..., up, drop, end drag. When the drag belongs to
// another object than the press (a button in a list), the pressed object gets its up as the drag begins, and no click.

namespace Veltra {

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is by then.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A release over the object on which the press began. It takes the place of the drop when an object is dragged
/// and let go over itself.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// The pointer, pressed or not, is no longer over the object or any of its descendants. A lifted finger leaves too.
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// The nearest `IDragHandler` takes the whole drag; the three interfaces after it are asked of that same object.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

/// A press that would drag this object if it moved, even though a descendant took it.
struct IPrepareDragHandler {
    virtual ~IPrepareDragHandler() = default;
    virtual void OnPrepareDrag(const PointerEvent& event) = 0;
};

struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// A drag was let go over this object.
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

/// The mouse wheel turned over this object.
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

} // namespace Veltra
