/*
 * Passes text to and from SDL's clipboard, or keeps it in a string that belongs to the run when
 * there is no window.
 */
#include "Engine/Input/Clipboard.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/Utf.h"
#include "Engine/Render/Display.h"

#include <SDL.h>

namespace Veltra {
namespace {

RunState<std::string> headlessText;

} // namespace

std::string Clipboard::Text()
{
    if (!Display::HasWindow())
        return *headlessText;
    // SDL allocates this copy, and the caller must give it back with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? Utf::Repair(text.get()) : std::string();
}

void Clipboard::SetText(const std::string& text)
{
    if (!Display::HasWindow())
        *headlessText = text;
    else if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("[Clipboard] Cannot copy: ") + SDL_GetError());
}

} // namespace Veltra
