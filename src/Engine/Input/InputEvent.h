#pragma once

#include "Engine/Base/Math.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Veltra {

/// The pointer id of the mouse, whose left button presses. Fingers count from 0.
inline constexpr int32_t MousePointerId = -1;

enum class PointerAction {
    Press,
    Move,
    Release,
    /// The pointer is gone without having been let go, so its press clicks and drops nothing.
    Cancel
};

/// Positions are in screen pixels, from the bottom left.
struct PointerInput {
    PointerAction Action = PointerAction::Move;
    Vector2 Position;
    int32_t PointerId = MousePointerId;
};

/// Turns of the mouse wheel, at the mouse's position. Away from the user is +y.
struct WheelInput {
    Vector2 Steps;
};

/// Typed text, as the keyboard layout or the input method composed it.
struct TextInput {
    std::string Text;
};

/// A key, or key combination, that edits text.
enum class EditKey { Left, Right, Home, End, Backspace, Delete, Enter, Escape, Paste };

/// One thing that the player did, as a device reports it.
using InputEvent = std::variant<PointerInput, WheelInput, TextInput, EditKey>;

} // namespace Veltra
