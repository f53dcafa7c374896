#pragma once

#include "Engine/Host/FrameLoop.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Input/Touch.h"

#include <span>

namespace Veltra {

/// What the player's pointers are doing in this frame. Main thread only.
///
/// Events are taken up at the start of a frame, and handed to the `EventSystem` before any component updates.
class Input {
public:
    /// Queues an event for the next frame. The window's events come this way too, so that those of scripts and tests
    /// cannot be told from them.
    static void Post(InputEvent event);

    /// The pressed pointers, oldest first; valid for this frame. The mouse is among them while its button is down.
    static std::span<const Touch> Touches();

    /// Where the mouse or the oldest finger was last seen, pressed or not.
    static Vector2 PointerPosition();

    /// On at first. While it is off, a press is ignored from start to end when another pointer is already down.
    static bool IsMultiTouchEnabled();
    static void SetMultiTouchEnabled(bool isEnabled);

    /// Cancels every press in the next frame, as when the application loses the screen.
    static void CancelPresses();

private:
    static void beginFrame();

    static const FrameSystem _frameSystem;
};

} // namespace Veltra
