#pragma once

#include "Core/Touch/TouchListenerOpt.h"
#include "Core/Touch/TouchListenerType.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core {

/// Recognizes gestures in the pointer events of its object; `TouchSystem` adds and configures it. On a rectangle
/// without a graphic it adds an invisible one, so that the object can be hit.
class TouchListener : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IPointerExitHandler {
public:
    /// Raised with the recognizer's object. `TouchListenerType` says when.
    using Gesture = DelegateList<const Ref<SceneObject>&>;

    Gesture OnClick;
    Gesture OnSingleTap;
    Gesture OnDoubleTap;
    Gesture OnLongPress;
    Gesture OnLongCancel;
    Gesture OnTouchStart;
    Gesture OnTouchMove;
    Gesture OnTouchEnd;
    Gesture OnTouchCancel;
    Gesture OnDragStart;
    Gesture OnDragEnd;

    /// Throws `ArgumentError` for a number that names no gesture.
    Gesture& EventOf(TouchListenerType type);

    /// Takes over the thresholds. One that is never initialised uses the defaults.
    void Initialize(const TouchListenerOpt& param = TouchListenerOpt::Default());

    /// Raises `OnClick`, but not `OnSingleTap`.
    void TriggerClick() { OnClick(Owner()); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Starts the drag once the pointer is far enough from where it was pressed.
    void recognizeDrag(Vector2 position);

private:
    void countPress();
    Routine waitForLongPress();

    std::optional<TouchListenerOpt> _thresholds;
    int32_t _pressCount = 0;
    bool _isDragging = false;
    /// From the long press until the release or the exit.
    bool _isLongPress = false;
    /// From the long press until the next press.
    bool _wasLongPress = false;
    double _lastPressTime = 0;
    Vector2 _pressPosition;
    Routine _longPressTimer;

    VELTRA_COMPONENT(TouchListener, Component)
};

} // namespace Veltra::Core
