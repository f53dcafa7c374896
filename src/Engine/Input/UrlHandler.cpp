#include "Engine/Input/UrlHandler.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/Strings.h"
#include "Engine/Render/Display.h"

#include <SDL.h>

#include <algorithm>

namespace Veltra {
namespace {

RunState<std::vector<std::string>> recorded;

/// Addresses come from servers. The system's opener hands any other scheme to whatever program claims it (a file
/// manager that contacts the host of an `smb:` address, say), and takes what has none for an option or a file to run.
bool isWebAddress(std::string_view url)
{
    const size_t colon = url.find(':');
    const std::string scheme = Strings::ToLower(url.substr(0, colon));
    if (colon == url.npos || (scheme != "http" && scheme != "https"))
        return false;
    const std::string_view rest = url.substr(colon + 1);
    const bool hasHost =
        rest.starts_with("//") && rest.size() > 2 && std::string_view("/?#").find(rest[2]) == std::string_view::npos;
    const auto isControlOrSpace = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; };
    return hasHost && std::ranges::none_of(url, isControlOrSpace);
}

} // namespace

void UrlHandler::Open(const std::string& url)
{
    if (!isWebAddress(url)) {
        Log::Warning("[UrlHandler] Refused to open \"" + OutsideText(url) + "\"");
    } else if (!Display::HasWindow()) {
        recorded->push_back(url);
        Log::Info("[UrlHandler] No window, so only recorded: " + OutsideText(url));
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(std::string("[UrlHandler] Cannot open an address: ") + SDL_GetError());
    }
}

const std::vector<std::string>& UrlHandler::Recorded()
{
    return *recorded;
}

} // namespace Veltra
