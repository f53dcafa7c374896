#include "Core/Touch/TouchListenerDraggable.h"

#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(TouchListenerDraggable)

void TouchListenerDraggable::OnBeginDrag(const PointerEvent& event)
{
    _lastDrag = event;
    _dragTarget = EventSystem::FindHandler<IBeginDragHandler>(Owner()->Parent());
    EventSystem::Send(_dragTarget, &IBeginDragHandler::OnBeginDrag, event);
}

void TouchListenerDraggable::OnDrag(const PointerEvent& event)
{
    _lastDrag = event;
    EventSystem::Send(_dragTarget, &IDragHandler::OnDrag, event);
    OnTouchMove(Owner());
    recognizeDrag(event.Position);
}

void TouchListenerDraggable::OnEndDrag(const PointerEvent& event)
{
    EventSystem::Send(std::exchange(_dragTarget, nullptr), &IEndDragHandler::OnEndDrag, event);
}

void TouchListenerDraggable::OnPointerClick(const PointerEvent& event)
{
    if (!_dragTarget)
        TouchListener::OnPointerClick(event);
}

// A list recycles the row under the finger in mid-drag. The end of that drag never arrives here, which would leave the
// list dragging and this row deaf to clicks.
void TouchListenerDraggable::OnDisable()
{
    OnEndDrag(_lastDrag);
}

} // namespace Veltra::Core
