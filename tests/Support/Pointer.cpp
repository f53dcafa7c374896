/*
 * Turns gestures into pointer and wheel events for the engine's input queue and steps the engine,
 * so that each gesture has taken effect when its function returns. `Tap` and `Drag` are built from
 * the single presses, moves and releases.
 */
#include "Support/Pointer.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Raycaster.h"
#include "Support/EngineTest.h"

namespace Veltra::Pointer {
namespace {

void send(const InputEvent& event)
{
    Input::Post(event);
    EngineTest::Step();
}

} // namespace

Spot::Spot(const Ref<SceneObject>& object)
{
    // What was built in this frame has not been laid out yet.
    Canvas::UpdateAll();
    // Taken once: a spot does not follow an object that moves afterwards.
    Point = Raycaster::CenterOf(*object);
}

void Press(const Spot& spot, int32_t pointerId)
{
    send(PointerInput{PointerAction::Press, spot.Point, pointerId});
}

void MoveTo(const Spot& spot, int32_t pointerId)
{
    send(PointerInput{PointerAction::Move, spot.Point, pointerId});
}

void Release(int32_t pointerId)
{
    // A touch with this id supplies its own position; for other ids the general pointer position
    // stands.
    Vector2 position = Input::PointerPosition();
    for (const Touch& touch : Input::Touches())
        if (touch.PointerId == pointerId)
            position = touch.Position;
    send(PointerInput{PointerAction::Release, position, pointerId});
}

void Tap(const Spot& spot)
{
    Press(spot);
    Release();
}

void Drag(const Spot& from, const Spot& to, int steps)
{
    Press(from);
    // Starts at 1, as the press was already at `from`: five steps from x = 0 to 100 move to 20,
    // 40, 60, 80 and 100.
    for (int step = 1; step <= steps; ++step)
        MoveTo(Lerp(from.Point, to.Point, static_cast<float>(step) / static_cast<float>(steps)));
    Release();
}

void Scroll(const Spot& spot, Vector2 wheelSteps)
{
    // Posted without a frame of its own, so the move and the wheel arrive in the same one.
    Input::Post(PointerInput{PointerAction::Move, spot.Point});
    send(WheelInput{wheelSteps});
}

} // namespace Veltra::Pointer
