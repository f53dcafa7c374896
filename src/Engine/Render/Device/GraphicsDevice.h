#pragma once

#include "Engine/Render/Device/GlPrograms.h"
#include "Engine/Render/Device/GlTextures.h"
#include "Engine/Render/Device/GlWindow.h"
#include "Engine/Render/DrawList.h"

namespace Veltra {

/// Turns a draw list into pixels of the screen's size, over black.
class GraphicsDevice {
public:
    GraphicsDevice(GlWindow::Kind kind, const std::string& title);

    const GlWindow& Window() const { return _window; }

    /// Shows the list in the window; an offscreen device draws it and keeps the pixels.
    void Show(const DrawList& list);

    /// Draws the list aside, leaving the window alone, and reads the pixels back.
    std::shared_ptr<Texture> Capture(const DrawList& list);

private:
    void targetOffscreen();
    void paint(const DrawList& list);

    GlWindow _window;
    GlTextures _textures;
    GlPrograms _programs;
    uint32_t _offscreenFrame = 0;
    Vector2 _offscreenSize;
};

} // namespace Veltra
