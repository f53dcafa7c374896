#pragma once

namespace Veltra::Core {

/// The options of a binding: `TouchListenerOpt::Create().WithLongPressTime(2)`.
struct TouchListenerOpt {
    /// Screen pixels from the press position beyond which a drag starts.
    float DragDistance = 10;
    /// Scaled seconds.
    float LongPressTime = 1;
    /// The longest time between the two presses, in scaled seconds.
    float DoubleTapTime = 0.3f;
    /// Counts only for the binding that adds the recognizer to its object.
    bool Draggable = false;

    static TouchListenerOpt Create() { return {}; }

    /// What a binding without options uses. Changing it changes all later ones.
    static TouchListenerOpt& Default();

    TouchListenerOpt& WithDragDistance(float distance);
    TouchListenerOpt& WithLongPressTime(float time);
    TouchListenerOpt& WithDoubleTapTime(float time);
    TouchListenerOpt& WithDraggable(bool draggable);
};

} // namespace Veltra::Core
