/*
 * Queues input events and, once a frame, turns them into the polled `Touches` and into calls of
 * the `EventSystem`. Each frame first pumps the window's events and ages the touches of the last
 * one, then takes events from the front of the queue. A pointer event updates the touches before
 * it is delivered, so handlers and polling code see the same state. An event that would hide a
 * touch's beginning or end stays queued for the next frame, with all that follow it.
 */
#include "Engine/Input/Input.h"

#include "Engine/Base/RunState.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/WindowEvents.h"

#include <deque>

namespace Veltra {
namespace {

struct InputState {
    std::deque<InputEvent> Queue;
    std::vector<Touch> Touches;
    Vector2 PointerPosition;
    bool IsMultiTouchEnabled = true;
};
RunState<InputState> input;

bool hasEnded(const Touch& touch)
{
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

// The result points into `Touches`, so it holds only until a touch is added or erased.
Touch* findPressed(int32_t pointerId)
{
    for (Touch& touch : input->Touches)
        if (touch.PointerId == pointerId && !hasEnded(touch))
            return &touch;
    return nullptr;
}

void ageTouches()
{
    // A touch that ended stays in the list for the rest of its frame, so that polling code can see
    // the end, and is dropped here at the start of the next.
    std::erase_if(input->Touches, hasEnded);
    for (Touch& touch : input->Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
}

/// Code that polls `Touches` would miss a beginning or an end that shared its frame with the other.
bool needsAFrameOfItsOwn(const PointerInput& event)
{
    // A press waits while an ended touch is still listed, whichever pointer that touch belonged
    // to.
    if (event.Action == PointerAction::Press)
        return std::any_of(input->Touches.begin(), input->Touches.end(), hasEnded);
    const Touch* touch = findPressed(event.PointerId);
    // If a press and its release are queued together, the first frame shows Began and leaves the
    // release in the queue. The second ages the touch to Stationary and then ends it.
    return event.Action != PointerAction::Move && touch && touch->Phase == TouchPhase::Began;
}

bool tryBeginTouch(const PointerInput& event)
{
    // A refused finger has no touch, so `track` also ignores its later moves and its release.
    if (findPressed(event.PointerId) || (!input->IsMultiTouchEnabled && !input->Touches.empty()))
        return false;
    input->Touches.push_back({.PointerId = event.PointerId, .Position = event.Position});
    return true;
}

void continueTouch(Touch& touch, const PointerInput& event)
{
    // Returns before the position is read, since a cancel need not carry one.
    if (event.Action == PointerAction::Cancel) {
        touch.Phase = TouchPhase::Canceled;
        return;
    }
    // Sums the movement of all the frame's events: moves from 10 to 13 and on to 18 give a delta
    // of 8. A touch that began in this frame stays Began even if it moves.
    touch.Delta += event.Position - touch.Position;
    touch.Position = event.Position;
    if (event.Action == PointerAction::Release)
        touch.Phase = TouchPhase::Ended;
    else if (touch.Phase == TouchPhase::Stationary && touch.Delta != Vector2())
        touch.Phase = TouchPhase::Moved;
}

/// False for an event that is to be ignored.
bool track(const PointerInput& event)
{
    if (event.Action == PointerAction::Press) {
        if (!tryBeginTouch(event))
            return false;
    } else if (Touch* touch = findPressed(event.PointerId)) {
        // A mouse without a pressed touch passes both branches and is still tracked, as hovering
        // needs its moves. A finger without one is ignored.
        continueTouch(*touch, event);
    } else if (event.PointerId != MousePointerId) {
        return false;
    }

    // The oldest touch leads, so a second finger does not move the pointer position while the
    // first is listed.
    if (!input->Touches.empty())
        input->PointerPosition = input->Touches.front().Position;
    else if (event.Action != PointerAction::Cancel)
        input->PointerPosition = event.Position;
    return true;
}

bool areMovesOfOnePointer(const InputEvent& first, const InputEvent& second)
{
    const auto* a = std::get_if<PointerInput>(&first);
    const auto* b = std::get_if<PointerInput>(&second);
    return a && b && a->Action == PointerAction::Move && b->Action == PointerAction::Move &&
           a->PointerId == b->PointerId;
}

} // namespace

const FrameSystem Input::_frameSystem{FramePhase::Input, &Input::beginFrame};

void Input::Post(InputEvent event)
{
    // A mouse reports many times a frame, and each report would cost a raycast.
    if (!input->Queue.empty() && areMovesOfOnePointer(input->Queue.back(), event))
        input->Queue.pop_back();
    // Only a move at the very end of the queue is replaced, so a press or release between two
    // moves keeps its place and its position.
    input->Queue.push_back(std::move(event));
}

std::span<const Touch> Input::Touches()
{
    return input->Touches;
}

Vector2 Input::PointerPosition()
{
    return input->PointerPosition;
}

bool Input::IsMultiTouchEnabled()
{
    return input->IsMultiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool isEnabled)
{
    input->IsMultiTouchEnabled = isEnabled;
}

void Input::CancelPresses()
{
    // The ids are gathered first because `Post` changes the queue, which must not happen while it
    // is being walked. Presses still in the queue count too; their cancels land behind them.
    std::vector<int32_t> pointerIds;
    for (const Touch& touch : input->Touches)
        pointerIds.push_back(touch.PointerId);
    for (const InputEvent& event : input->Queue)
        if (const auto* pointer = std::get_if<PointerInput>(&event); pointer && pointer->Action == PointerAction::Press)
            pointerIds.push_back(pointer->PointerId);
    for (const int32_t id : pointerIds)
        Post(PointerInput{.Action = PointerAction::Cancel, .PointerId = id});
}

void Input::beginFrame()
{
    PumpWindowEvents();
    // Must come before the events are taken: it clears the Began and ended phases that would
    // otherwise hold the same event back again.
    ageTouches();
    EventSystem::followHeldPointers();

    // What a handler posts waits for the next frame.
    for (size_t due = input->Queue.size(); due > 0; --due) {
        // A copy, because the event leaves the queue before its handlers run, and they may post
        // more.
        const InputEvent event = input->Queue.front();
        const auto* pointer = std::get_if<PointerInput>(&event);
        if (pointer && needsAFrameOfItsOwn(*pointer))
            break;
        input->Queue.pop_front();
        if (!pointer || track(*pointer))
            std::visit([](const auto& kind) { EventSystem::deliver(kind); }, event);
    }
}

} // namespace Veltra
