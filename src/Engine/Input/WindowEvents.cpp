#include "Engine/Input/WindowEvents.h"

#include "Engine/Base/RunState.h"
#include "Engine/Host/Application.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/Raycaster.h"

#include <SDL.h>

#include <cmath>
#include <optional>

namespace Veltra {
namespace {

/// A desktop has no second finger, so the wheel stands in for a pinch, as on a phone emulator: two fingers go down
/// around the mouse, spread or close by a step a notch (wheel away from the player spreads, which zooms in), and
/// lift in the first frame in which the wheel does not turn. They are cancelled, not released, so that a pinch clicks
/// nothing under them.
struct WheelPinch {
    static constexpr float SpreadPerNotch = 1.15f;
    /// Close, so that both fingers stay on what lies under the mouse.
    static constexpr float StartingSpread = 40;
    /// How far the fingers may spread or close, as a factor of the start, before a pinch starts afresh: past that they
    /// would leave what they pressed, or come too close for their distance to measure.
    static constexpr float MostSpreadChange = 4;
    /// Ids that no real finger has.
    static constexpr int32_t FingerIds[] = {-2, -3};

    bool IsDown = false;
    /// The wheel turned in this frame.
    bool HasTurned = false;
    Vector2 Centre;
    float Spread = 0;
};

struct WindowState {
    bool IsMinimised = false;
    WheelPinch Pinch;
};
RunState<WindowState> window;

void placeFingers(PointerAction action)
{
    const WheelPinch& pinch = window->Pinch;
    const Vector2 offset(pinch.Spread / 2, 0);
    Input::Post(PointerInput{action, pinch.Centre - offset, WheelPinch::FingerIds[0]});
    Input::Post(PointerInput{action, pinch.Centre + offset, WheelPinch::FingerIds[1]});
}

void liftPinch()
{
    if (std::exchange(window->Pinch.IsDown, false))
        placeFingers(PointerAction::Cancel);
}

/// The wheel keeps scrolling what scrolls, and stays a wheel while another pointer is down or the app takes one
/// finger only.
bool wantsPinch(Vector2 position)
{
    if (window->Pinch.IsDown)
        return true;
    const auto isPressed = [](const Touch& touch) {
        return touch.Phase != TouchPhase::Ended && touch.Phase != TouchPhase::Canceled;
    };
    return Input::IsMultiTouchEnabled() && std::ranges::none_of(Input::Touches(), isPressed) &&
           !EventSystem::FindHandler<IScrollHandler>(Raycaster::TopmostAt(position).Target);
}

void turnWheel(const SDL_MouseWheelEvent& wheel)
{
    const Vector2 position = Display::WindowToScreen(Vector2(wheel.mouseX, wheel.mouseY) + 0.5f);
    if (wheel.preciseY == 0 || !wantsPinch(position))
        return Input::Post(WheelInput{{wheel.preciseX, wheel.preciseY}});

    WheelPinch& pinch = window->Pinch;
    // A wheel that turns frame after frame goes on with its pinch. Lifting the fingers and pressing them again costs
    // the input two frames, so doing it in every frame would hold up all input more and more.
    const float change = pinch.Spread / WheelPinch::StartingSpread;
    if (pinch.IsDown && (change > WheelPinch::MostSpreadChange || change < 1 / WheelPinch::MostSpreadChange))
        liftPinch();
    if (!pinch.IsDown) {
        pinch = {.IsDown = true, .Centre = position, .Spread = WheelPinch::StartingSpread};
        placeFingers(PointerAction::Press);
    }
    pinch.HasTurned = true;
    pinch.Spread *= std::pow(WheelPinch::SpreadPerNotch, wheel.preciseY);
    placeFingers(PointerAction::Move);
}

void endPinchFrame()
{
    // Only a wheel makes the state: an idle frame allocates nothing.
    WindowState* state = window.IfMade();
    if (state && !std::exchange(state->Pinch.HasTurned, false))
        liftPinch();
}

// The system repeats fingers as mouse events, and may do the reverse; each is taken only in its own form.
void postMouse(PointerAction action, Uint32 device, Sint32 x, Sint32 y)
{
    if (device != SDL_TOUCH_MOUSEID)
        Input::Post(PointerInput{action, Display::WindowToScreen(Vector2(x, y) + 0.5f)});
}

void postFinger(PointerAction action, const SDL_TouchFingerEvent& finger)
{
    if (finger.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const auto pointerId = static_cast<int32_t>(finger.fingerId & INT32_MAX);
    Input::Post(PointerInput{action, Vector2(finger.x, 1 - finger.y) * Screen::Size(), pointerId});
}

std::optional<EditKey> editKeyOf(const SDL_Keysym& key)
{
    switch (key.sym) {
    case SDLK_LEFT:
        return EditKey::Left;
    case SDLK_RIGHT:
        return EditKey::Right;
    case SDLK_HOME:
        return EditKey::Home;
    case SDLK_END:
        return EditKey::End;
    case SDLK_BACKSPACE:
        return EditKey::Backspace;
    case SDLK_DELETE:
        return EditKey::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return EditKey::Enter;
    case SDLK_ESCAPE:
        return EditKey::Escape;
    case SDLK_v:
        return key.mod & KMOD_CTRL ? std::optional(EditKey::Paste) : std::nullopt;
    default:
        return std::nullopt;
    }
}

void setMinimised(bool isMinimised)
{
    // The system also says "restored" of a window that was only maximised, which must not end a script's pause.
    if (std::exchange(window->IsMinimised, isMinimised) == isMinimised)
        return;
    Input::CancelPresses();
    Application::SetPaused(isMinimised);
}

void handleWindowChange(const SDL_WindowEvent& change)
{
    switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return setMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return setMinimised(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return Application::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::CancelPresses();
        return Application::SetFocused(false);
    }
}

void handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return Application::Quit();
    case SDL_WINDOWEVENT:
        return handleWindowChange(event.window);
    case SDL_MOUSEMOTION:
        return postMouse(PointerAction::Move, event.motion.which, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        liftPinch();
        if (event.button.button == SDL_BUTTON_LEFT)
            postMouse(event.button.state == SDL_PRESSED ? PointerAction::Press : PointerAction::Release,
                      event.button.which, event.button.x, event.button.y);
        return;
    case SDL_MOUSEWHEEL:
        return turnWheel(event.wheel);
    case SDL_FINGERDOWN:
        return postFinger(PointerAction::Press, event.tfinger);
    case SDL_FINGERMOTION:
        return postFinger(PointerAction::Move, event.tfinger);
    case SDL_FINGERUP:
        return postFinger(PointerAction::Release, event.tfinger);
    case SDL_TEXTINPUT:
        return Input::Post(TextInput{event.text.text});
    case SDL_KEYDOWN:
        if (const std::optional<EditKey> key = editKeyOf(event.key.keysym))
            Input::Post(*key);
        return;
    }
}

/// The input method, or a screen keyboard, is up only while something takes text.
void followKeyboardFocus()
{
    const bool wantsText = static_cast<bool>(EventSystem::Focus());
    if (wantsText && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wantsText && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

} // namespace

void PumpWindowEvents()
{
    if (Display::HasWindow())
        followKeyboardFocus();
    // Also without a window, so that a test can feed the system's queue.
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        return;
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    endPinchFrame();
}

} // namespace Veltra
