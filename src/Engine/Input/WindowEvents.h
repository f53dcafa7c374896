#pragma once

namespace Veltra {

/// Reads what the system has reported to the window: the player's input goes to `Input::Post`; closing, minimising
/// and the focus go to `Application`. Does nothing without a window.
void PumpWindowEvents();

} // namespace Veltra
