/*
 * Renders launch options as one line of text: scene 1 with a=2 gives "scene=1, query={ a:2,  }".
 */
#include "Bridge/Platform/PlatformLaunchOptions.h"

namespace Veltra::Bridge {

std::string PlatformLaunchOptions::ToString() const
{
    std::string text = "scene=" + scene + ", query={ ";
    if (query)
        for (const auto& [key, value] : *query)
            text += key + ":" + value + ", ";
    return text + " }";
}

} // namespace Veltra::Bridge
