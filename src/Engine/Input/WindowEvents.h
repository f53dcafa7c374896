#pragma once

namespace Veltra {

/// Reads what the system has reported to the window: the player's input goes to `Input::Post`; closing, minimising
/// and the focus go to `Application`. While the app takes more than one finger, the mouse wheel stands in for a pinch
/// of two fingers around the mouse, except over something that scrolls. Does nothing until the system's event queue
/// runs, which a window starts.
void PumpWindowEvents();

} // namespace Veltra
