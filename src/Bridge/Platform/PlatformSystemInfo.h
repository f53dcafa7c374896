#pragma once

#include <optional>
#include <string>

namespace Veltra::Bridge {

struct PlatformSystemInfo {
    std::string Model;
    std::string System;
    std::string Brand;
    std::string Platform;
    std::string MpPlatform;
    /// These two are a mini-game host's; an app has none.
    std::optional<std::string> Version;
    std::optional<std::string> SDKVersion;
    /// In pixels.
    double ScreenWidth = 0;
    double ScreenHeight = 0;
};

} // namespace Veltra::Bridge
