#pragma once

#include "Engine/Input/InputEvent.h"
#include "Engine/Scene/SceneObject.h"

/// The player's hand, for tests that run in an `EngineTest`. Every operation posts real pointer events and runs one
/// frame for each, so the event lands on whatever is on top: a covered button is not clicked.
namespace Veltra::Pointer {

/// A screen point, or the centre of an object.
struct Spot {
    Spot(Vector2 point) : Point(point) {}
    Spot(float x, float y) : Point(x, y) {}
    Spot(const Ref<SceneObject>& object);

    template <std::derived_from<Component> T>
    Spot(const Ref<T>& component) : Spot(component->Owner())
    {}

    Vector2 Point;
};

void Press(const Spot& spot, int32_t pointerId = MousePointerId);
void MoveTo(const Spot& spot, int32_t pointerId = MousePointerId);
/// Where the pointer is.
void Release(int32_t pointerId = MousePointerId);

/// Two frames. A `TouchListener` takes a second tap within 0.3 s for a double tap, which is no click.
void Tap(const Spot& spot);

/// Presses, moves in `steps` equal steps, and releases.
void Drag(const Spot& from, const Spot& to, int steps = 5);

void Scroll(const Spot& spot, Vector2 wheelSteps);

} // namespace Veltra::Pointer
