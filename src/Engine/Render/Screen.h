#pragma once

#include "Engine/Render/Texture.h"

#include <string>

namespace Veltra {

/// The surface that the player sees, in pixels from its bottom-left corner. The same in a window and headless.
class Screen {
public:
    static constexpr int32_t DefaultWidth = 540;
    static constexpr int32_t DefaultHeight = 960;

    /// Never less than 1.
    static int32_t Width();
    static int32_t Height();
    static Vector2 Size();

    /// The whole screen.
    static Rect Area();

    /// Each side is kept within 1..`Texture::MaxSide`. An open window sets the size by itself every frame.
    static void SetSize(int32_t width, int32_t height);

    /// The part that no notch or system bar covers. Always inside the screen, and all of it until one is set.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);

    /// Draws the scene as it stands now and reads the pixels back. Throws `Error` when the system cannot draw.
    static std::shared_ptr<Texture> Capture();

    /// Writes `Capture()` as a PNG file.
    static void SaveScreenshot(const std::string& path);
};

} // namespace Veltra
