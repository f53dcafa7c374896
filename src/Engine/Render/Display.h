#pragma once

#include "Engine/Base/Math.h"

#include <memory>
#include <string>

namespace Veltra {

class Texture;

/// Where frames go. While a window is open every frame is drawn into it, and the screen follows its size. Without one
/// nothing is drawn, and no graphics driver is loaded, until `Screen::Capture` or `Draw` asks.
class Display {
public:
    /// The order, within a frame's input phase, at which the screen takes the window's size.
    static constexpr int32_t ResizeOrder = -100;

    /// Opens a resizable window of the screen's size, which stays until the engine shuts down. From then on the
    /// system's events can be pumped. Throws `Error` when there is no display or no OpenGL ES 3, and
    /// `InvalidOperationError` when something was drawn before.
    static void OpenWindow(const std::string& title);

    static bool HasWindow();

    /// Converts a position in the system's window coordinates (points, y down) to the screen's (pixels, y up).
    static Vector2 WindowToScreen(Vector2 point);

    /// Draws the scene as it stands now into the window, or offscreen. Returns the number of batches that it took.
    static int32_t Draw();

private:
    friend class Screen;

    static std::shared_ptr<Texture> readBack();
};

} // namespace Veltra
