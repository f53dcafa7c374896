/*
 * Feeds made-up mouse events into SDL's queue, whose event subsystem runs as long as the object
 * lives.
 */
#include "Support/SystemEvents.h"

#include "Engine/Base/Errors.h"
#include "Engine/Render/Screen.h"

#include <SDL.h>

namespace Veltra {

SystemEvents::SystemEvents()
{
    // SDL counts the starts of a subsystem, so each needs its own quit in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        throw Error(std::string("Cannot start the system's events: ") + SDL_GetError());
}

SystemEvents::~SystemEvents()
{
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

namespace {

void push(SDL_Event event)
{
    // SDL returns 0 for an event that a filter dropped, which counts as failure here too.
    if (SDL_PushEvent(&event) != 1)
        throw Error(std::string("Cannot queue an event: ") + SDL_GetError());
}

} // namespace

void SystemEvents::TurnWheel(Vector2 screenPoint, float notches) const
{
    // Without a window, the window's points are the screen's pixels, counted from the top.
    const auto x = static_cast<Sint32>(std::floor(screenPoint.x));
    // On a screen 200 high, y = 0.5 becomes row 199 and y = 199 becomes row 0.
    const auto y = static_cast<Sint32>(Screen::Size().y - 1 - std::floor(screenPoint.y));

    SDL_Event motion{};
    motion.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y};
    push(motion);

    SDL_Event wheel{};
    // The whole number cuts half a notch to 0; `preciseY` keeps it.
    wheel.wheel = {
        .type = SDL_MOUSEWHEEL, .y = static_cast<Sint32>(notches), .preciseY = notches, .mouseX = x, .mouseY = y};
    push(wheel);
}

} // namespace Veltra
