/*
 * Opens web pages through the iOS library, from one component that `I()` hands out.
 */
#include "Bridge/Os/OC2EngineBridge.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Scene/PersistentComponent.h"

namespace Veltra::Bridge {

OC2EngineBridge& OC2EngineBridge::I()
{
    return PersistentComponent<OC2EngineBridge>("---[OC2EngineBridge]---");
}

void OC2EngineBridge::OpenWebUrl(const std::string& url, const std::string& title) const
{
    // Logged ahead of the check for an empty address, so a refused request leaves its trace too.
    VLOG_ORANGE("[OC2EngineBridge] 打开网页, Url: " + OutsideText(url) + ", Title: " + title);
    if (url.empty())
        Log::Warning("[AppleUtilitySystem] url为空");
    else
        IosLibrary::Current()._openWebUrl(url, title);
}

} // namespace Veltra::Bridge
