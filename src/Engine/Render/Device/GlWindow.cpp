#include "Engine/Render/Device/GlWindow.h"

#include "Engine/Base/Errors.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include <string_view>
#include <vector>

namespace Veltra {
namespace {

/// Mesa's drivers keep memory in globals that they never free, so unloading one with its last context would leak
/// that memory. Keeping the driver also makes the next context much quicker to open.
void keepDriverLoaded()
{
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries)
        if (library.ends_with("_dri.so") || library.ends_with("_mesa.so.0"))
            dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

bool tryInitVideo()
{
#if __has_feature(address_sanitizer)
    // The D-Bus library loses a buffer when SDL looks for a session bus on a display that has none.
    const __lsan::ScopedDisabler notOurLeak;
#endif
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

} // namespace

GlWindow::GlWindow(Kind kind, const std::string& title, int32_t width, int32_t height) : _kind(kind)
{
    startVideo();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = IsOnScreen() ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | flags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        fail(SDL_GetError());
    keepDriverLoaded();
    if (IsOnScreen())
        SDL_GL_SetSwapInterval(1);
}

GlWindow::~GlWindow()
{
    close();
}

Vector2 GlWindow::SizeInPixels() const
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return Vector2(width, height);
}

Vector2 GlWindow::SizeInPoints() const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return Vector2(width, height);
}

void GlWindow::Present()
{
    SDL_GL_SwapWindow(_window);
}

void GlWindow::startVideo()
{
    // SDL would turn a termination signal into a quit event, which nobody pumps without a window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, IsOnScreen() ? "0" : "1");
    if (IsOnScreen())
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    else
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    if (!tryInitVideo())
        fail(SDL_GetError());

    // With no display SDL falls back on these, which would make a window that nobody can see or close.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (IsOnScreen() && (driver == "offscreen" || driver == "dummy"))
        fail("there is no display");
}

void GlWindow::close()
{
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::fail(const std::string& reason)
{
    close();
    throw Error((IsOnScreen() ? "Cannot open a window: " : "Cannot draw offscreen: ") + reason);
}

} // namespace Veltra
