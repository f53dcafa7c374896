/*
 * Routes pointer and wheel events to a tracker for each pointer id, and typed text and keys to the
 * handlers of the focused object. A tracker is made on its id's first event. Trackers and focus
 * share one state, and a press may change both.
 */
#include "Engine/Input/EventSystem.h"

#include "Engine/Base/RunState.h"
#include "Engine/Input/KeyboardHandler.h"
#include "Engine/Input/PointerTracker.h"

#include <map>

namespace Veltra {
namespace {

struct EventState {
    std::map<int32_t, PointerTracker> Pointers;
    Ref<SceneObject> Focus;
};
RunState<EventState> state;

PointerTracker& trackerOf(int32_t pointerId)
{
    return state->Pointers.try_emplace(pointerId, pointerId).first->second;
}

void dropFocusUnlessOn(const Ref<SceneObject>& pressed)
{
    if (!pressed || !pressed->IsUnder(state->Focus))
        EventSystem::SetFocus(nullptr);
}

} // namespace

Ref<SceneObject> EventSystem::Focus()
{
    return state->Focus;
}

void EventSystem::SetFocus(const Ref<SceneObject>& object)
{
    // The focus has already changed when the old object hears of its loss, so a handler that asks
    // for `Focus` then sees the new one.
    if (state->Focus != object)
        Send(std::exchange(state->Focus, object), &IKeyboardHandler::OnFocusLost);
}

void EventSystem::deliver(const PointerInput& input)
{
    PointerTracker& pointer = trackerOf(input.PointerId);
    // A cancel may carry no real position: `Input::CancelPresses` leaves it at the default.
    if (input.Action != PointerAction::Cancel)
        pointer.MoveTo(input.Position);

    if (input.Action == PointerAction::Press) {
        // `MoveTo` comes first so that the object under the press is current. The old focus goes
        // before the press is sent, so that a handler that takes the focus on the press keeps it.
        dropFocusUnlessOn(pointer.EnteredObject());
        pointer.Press();
    } else if (input.Action == PointerAction::Release) {
        pointer.Release();
    }

    // The mouse keeps its tracker after a release, because it still hovers; a lifted finger is
    // nowhere.
    const bool isLiftedFinger = input.Action == PointerAction::Release && input.PointerId != MousePointerId;
    if (isLiftedFinger || input.Action == PointerAction::Cancel) {
        pointer.Vanish();
        state->Pointers.erase(input.PointerId);
    }
}

void EventSystem::deliver(const WheelInput& input)
{
    trackerOf(MousePointerId).Scroll(input.Steps);
}

void EventSystem::deliver(const TextInput& input)
{
    Send(Focus(), &IKeyboardHandler::OnText, input.Text);
}

void EventSystem::deliver(EditKey key)
{
    Send(Focus(), &IKeyboardHandler::OnKey, key);
}

// A window that opens over a held button must end its long press. A resting mouse is left alone, so that a still
// screen costs no raycast.
void EventSystem::followHeldPointers()
{
    for (auto& [id, pointer] : state->Pointers)
        if (pointer.IsPressed())
            pointer.LookUnder();
}

} // namespace Veltra
