#include "Bridge/Platform/Android/AndroidDevice.h"

#include "Bridge/Platform/Android/AndroidUtilitySystem.h"
#include "Engine/Host/Device.h"
#include "Engine/Render/Screen.h"

namespace Veltra::Bridge {

PlatformSystemInfo AndroidDevice::GetSystemInfo()
{
    return {.Model = Device::Model(),
            .System = Device::OperatingSystem(),
            .Brand = Device::Name(),
            .Platform = "android",
            .MpPlatform = "android",
            .ScreenWidth = Screen::Size().x,
            .ScreenHeight = Screen::Size().y};
}

PlatformScreenInfo AndroidDevice::GetScreenInfo()
{
    const Rect safe = Screen::SafeArea();
    return {.Width = Screen::Size().x,
            .Height = Screen::Size().y,
            .SafeArea = {.Left = safe.x,
                         .Top = safe.y,
                         .Right = safe.Max().x,
                         .Bottom = safe.Max().y,
                         .Width = safe.width,
                         .Height = safe.height}};
}

std::string AndroidDevice::GetNetworkType()
{
    switch (Device::GetReachability()) {
    case Reachability::NotReachable:
        return "none";
    case Reachability::CarrierData:
        return AndroidUtilitySystem::I().GetCellularGeneration();
    case Reachability::LocalNetwork:
        return "wifi";
    }
    return "unknown";
}

} // namespace Veltra::Bridge
