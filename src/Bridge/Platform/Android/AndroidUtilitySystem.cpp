#include "Bridge/Platform/Android/AndroidUtilitySystem.h"

#include "Engine/Input/Clipboard.h"
#include "Engine/Input/UrlHandler.h"
#include "Engine/Scene/PersistentComponent.h"

namespace Veltra::Bridge {

AndroidUtilitySystem& AndroidUtilitySystem::I()
{
    return PersistentComponent<AndroidUtilitySystem>("---[AndroidUtilitySystem]---");
}

void AndroidUtilitySystem::OpenWebUrl(const std::string& url, const std::string& /*title*/) const
{
    if (!url.empty())
        UrlHandler::Open(url);
}

void AndroidUtilitySystem::CopyTextToClipboard(const std::string& text) const
{
    Clipboard::SetText(text);
}

} // namespace Veltra::Bridge
