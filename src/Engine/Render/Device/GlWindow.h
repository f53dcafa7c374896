#pragma once

#include "Engine/Base/Math.h"

#include <string>

struct SDL_Window;

namespace Veltra {

/// A window and its OpenGL ES 3 context, current on the thread that made it. Everything made in the context goes with
/// it.
class GlWindow {
public:
    /// An offscreen window needs no display.
    enum class Kind { OnScreen, Offscreen };

    /// Throws `Error` when the system cannot give one.
    GlWindow(Kind kind, const std::string& title, int32_t width, int32_t height);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    bool IsOnScreen() const { return _kind == Kind::OnScreen; }

    /// The two differ on displays of high density.
    Vector2 SizeInPixels() const;
    Vector2 SizeInPoints() const;

    /// Shows what was drawn.
    void Present();

private:
    void startVideo();
    void close();
    [[noreturn]] void fail(const std::string& reason);

    Kind _kind;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Veltra
