#include "Core/Touch/TouchListener.h"

#include "Core/Touch/TouchGraphic.h"
#include "Engine/Async/Wait.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(TouchListener)

TouchListener::Gesture& TouchListener::EventOf(TouchListenerType type)
{
    Gesture* const byType[] = {&OnClick,     &OnSingleTap, &OnDoubleTap,   &OnLongPress, &OnLongCancel, &OnTouchStart,
                               &OnTouchMove, &OnTouchEnd,  &OnTouchCancel, &OnDragStart, &OnDragEnd};
    const auto index = static_cast<size_t>(type);
    if (index >= std::size(byType))
        throw ArgumentError("There is no gesture " + EnumName(type) + ".");
    return *byType[index];
}

void TouchListener::Initialize(const TouchListenerOpt& param)
{
    _thresholds = param;
}

void TouchListener::OnPointerDown(const PointerEvent& event)
{
    _isDragging = _isLongPress = _wasLongPress = false;
    OnTouchStart(Owner());
    countPress();
    _pressPosition = event.Position;

    _longPressTimer.Stop();
    // One of the callbacks above may have hidden the object.
    if (IsActiveAndEnabled())
        _longPressTimer = StartRoutine(waitForLongPress());
}

void TouchListener::OnPointerUp(const PointerEvent&)
{
    _longPressTimer.Stop();
    _isLongPress = false;
    OnTouchEnd(Owner());
    if (_isDragging)
        OnDragEnd(Owner());
}

void TouchListener::OnPointerClick(const PointerEvent&)
{
    if (_pressCount != 1 || _wasLongPress || _isDragging)
        return;
    OnClick(Owner());
    OnSingleTap(Owner());
}

void TouchListener::OnPointerExit(const PointerEvent&)
{
    _longPressTimer.Stop();
    OnTouchCancel(Owner());
    if (std::exchange(_isLongPress, false))
        OnLongCancel(Owner());
}

void TouchListener::OnWake()
{
    if (!_thresholds)
        Initialize();
}

void TouchListener::OnStart()
{
    if (GetTransform()->HasRect() && !Owner()->GetComponent<Graphic>())
        Owner()->AddComponent<TouchGraphic>();
}

void TouchListener::OnDestroy()
{
    for (const Enumerator& type : Enumerators<TouchListenerType>())
        EventOf(static_cast<TouchListenerType>(type.Value)).Clear();
}

void TouchListener::recognizeDrag(Vector2 position)
{
    if (_isDragging || glm::distance(_pressPosition, position) <= _thresholds->DragDistance)
        return;
    _isDragging = true;
    _longPressTimer.Stop();
    OnDragStart(Owner());
}

void TouchListener::countPress()
{
    const double now = Time::Now();
    const auto elapsed = static_cast<float>(now - std::exchange(_lastPressTime, now));
    _pressCount = elapsed > _thresholds->DoubleTapTime ? 1 : _pressCount + 1;
    if (_pressCount == 2) {
        _pressCount = 0;
        OnDoubleTap(Owner());
    }
}

Routine TouchListener::waitForLongPress()
{
    co_await Delay(_thresholds->LongPressTime);
    // A disabled recognizer does not hear the release that would have stopped this.
    if (!IsEnabled())
        co_return;
    _isLongPress = _wasLongPress = true;
    OnLongPress(Owner());
}

} // namespace Veltra::Core
