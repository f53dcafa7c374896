#include "Engine/Input/UrlHandler.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/Strings.h"
#include "Engine/Render/Display.h"

#include <SDL.h>

namespace Veltra {
namespace {

RunState<std::vector<std::string>> recorded;

/// Addresses come from the server, and the system's opener would take anything else for an option or a file to run.
bool isRemoteAddress(std::string_view url)
{
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz";
    constexpr std::string_view SchemeCharacters = "abcdefghijklmnopqrstuvwxyz0123456789+-.";

    const size_t colon = url.find(':');
    const std::string scheme = Strings::ToLower(url.substr(0, colon));
    return colon != url.npos && scheme.find_first_of(Letters) == 0 &&
           scheme.find_first_not_of(SchemeCharacters) == scheme.npos && scheme != "file";
}

} // namespace

void UrlHandler::Open(const std::string& url)
{
    if (!isRemoteAddress(url)) {
        Log::Warning("[UrlHandler] Refused to open \"" + url + "\"");
    } else if (!Display::HasWindow()) {
        recorded->push_back(url);
        Log::Info("[UrlHandler] No window, so only recorded: " + url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(std::string("[UrlHandler] Cannot open an address: ") + SDL_GetError());
    }
}

const std::vector<std::string>& UrlHandler::Recorded()
{
    return *recorded;
}

} // namespace Veltra
