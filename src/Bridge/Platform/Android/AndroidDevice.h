#pragma once

#include "Bridge/Platform/PlatformScreenInfo.h"
#include "Bridge/Platform/PlatformSystemInfo.h"

namespace Veltra::Bridge {

/// The app's answers about its device.
class AndroidDevice {
public:
    static PlatformSystemInfo GetSystemInfo();
    static PlatformScreenInfo GetScreenInfo();
    static std::string GetNetworkType();
};

} // namespace Veltra::Bridge
