/*
 * Turns the moves, presses and scroll steps of one pointer into handler calls on the objects under
 * it. One `_event` is updated at each step and sent along, so its fields must be set before a send
 * and cleared only after it. A raycast sets the entered object; a press picks from it the objects
 * to press, click and drag, and `endPress` forgets them.
 */
#include "Engine/Input/PointerTracker.h"

#include "Engine/Input/EventSystem.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Ui/Raycaster.h"

namespace Veltra {

void PointerTracker::MoveTo(Vector2 position)
{
    // The exchange yields the old flag, so the first placement has no movement; later, (10, 10) to
    // (13, 14) gives (3, 4). `Position` must still be the old one here.
    _event.Delta = std::exchange(_isPlaced, true) ? position - _event.Position : Vector2();
    _event.Position = position;
    LookUnder();

    if (!_event.DraggedObject || _event.Delta == Vector2())
        return;
    // Measured from where the press began, so many small moves add up to a drag. The move that
    // starts it also sends `OnDrag`, after `OnBeginDrag`.
    if (!_event.IsDragging && glm::distance(position, _event.PressPosition) >= EventSystem::DragThreshold)
        beginDrag();
    if (_event.IsDragging)
        EventSystem::Send(_event.DraggedObject, &IDragHandler::OnDrag, _event);
}

// Casts no ray of its own: it presses what the last `LookUnder` found.
void PointerTracker::Press()
{
    _isPressed = true;
    _event.Delta = {};
    _event.PressPosition = _event.Position;
    _event.PressCamera = _event.EnterCamera;

    _clickCandidate = EventSystem::FindHandler<IPointerClickHandler>(_event.EnteredObject);
    const Ref<SceneObject> downHandler = EventSystem::FindHandler<IPointerDownHandler>(_event.EnteredObject);
    _event.PressedObject = downHandler ? downHandler : _clickCandidate;
    _event.DraggedObject = EventSystem::FindHandler<IDragHandler>(_event.EnteredObject);

    EventSystem::Send(_event.PressedObject, &IPointerDownHandler::OnPointerDown, _event);
    EventSystem::Send(_event.DraggedObject, &IPrepareDragHandler::OnPrepareDrag, _event);
}

void PointerTracker::Release()
{
    EventSystem::Send(_event.PressedObject, &IPointerUpHandler::OnPointerUp, _event);

    // A click needs the same click handler at press and release. It comes before a drop, so a drag
    // that kept its candidate clicks there and drops nothing.
    if (_clickCandidate && _clickCandidate == EventSystem::FindHandler<IPointerClickHandler>(_event.EnteredObject))
        EventSystem::Send(_clickCandidate, &IPointerClickHandler::OnPointerClick, _event);
    else if (_event.IsDragging && _event.DraggedObject)
        EventSystem::Send(EventSystem::FindHandler<IDropHandler>(_event.EnteredObject), &IDropHandler::OnDrop, _event);

    // Last, because the click and drop handlers still read the drag fields of `_event`.
    endPress();
}

void PointerTracker::Scroll(Vector2 steps)
{
    if (!_isPlaced)
        return;
    LookUnder();
    // A copy, so that the scroll steps do not linger in `_event` and reach later handlers.
    PointerEvent event = _event;
    event.ScrollDelta = steps;
    EventSystem::Send(EventSystem::FindHandler<IScrollHandler>(event.EnteredObject), &IScrollHandler::OnScroll, event);
}

void PointerTracker::LookUnder()
{
    const RaycastHit hit = Raycaster::TopmostAt(_event.Position);
    _event.EnterCamera = hit.View;
    enter(hit.Target);
}

void PointerTracker::Vanish()
{
    // Clears the click candidate and sends the pointer-up, so that `endPress` has only a running
    // drag left to end.
    releasePressedObject();
    endPress();
    enter(nullptr);
}

void PointerTracker::enter(const Ref<SceneObject>& object)
{
    if (object == _event.EnteredObject)
        return;
    _event.EnteredObject = object;

    const std::vector<Ref<SceneObject>> before = std::exchange(_hovered, {});
    // From label, button, panel to icon, panel, only label and button are told of an exit, in that
    // order; the shared panel is not.
    for (Ref<SceneObject> under = object; under; under = under->Parent())
        _hovered.push_back(under);
    for (const Ref<SceneObject>& left : before)
        if (std::find(_hovered.begin(), _hovered.end(), left) == _hovered.end())
            EventSystem::Send(left, &IPointerExitHandler::OnPointerExit, _event);
}

void PointerTracker::beginDrag()
{
    // A drag by another object takes the press over: the pressed one gets its pointer-up now and
    // can no longer be clicked.
    if (_event.PressedObject != _event.DraggedObject)
        releasePressedObject();
    _event.IsDragging = true;
    EventSystem::Send(_event.DraggedObject, &IBeginDragHandler::OnBeginDrag, _event);
}

void PointerTracker::releasePressedObject()
{
    EventSystem::Send(_event.PressedObject, &IPointerUpHandler::OnPointerUp, _event);
    _event.PressedObject = nullptr;
    _clickCandidate = nullptr;
}

void PointerTracker::endPress()
{
    // Sent before the fields are cleared, so that the handler still sees what was dragged.
    if (_event.IsDragging)
        EventSystem::Send(_event.DraggedObject, &IEndDragHandler::OnEndDrag, _event);
    _isPressed = false;
    _clickCandidate = nullptr;
    _event.PressedObject = nullptr;
    _event.DraggedObject = nullptr;
    _event.IsDragging = false;
}

} // namespace Veltra
