/*
 * Copies the system information that the platform returns synchronously into the report's device
 * fields; `net_type` is not set here and keeps its default.
 */
#include "Service/Statistics/StatisticsDeviceInfo.h"

#include "Bridge/Platform/VSDKSystem.h"

namespace Veltra::Service {

StatisticsDeviceInfo StatisticsDeviceInfo::OfThisDevice()
{
    const Bridge::PlatformSystemInfo info = Bridge::VSDKSystem::Device().GetSystemInfoSync();
    return {.wx_version = info.Version,
            .system = info.System,
            .platform = info.Platform,
            .sdk = info.SDKVersion,
            .model = info.Model,
            .brand = info.Brand};
}

} // namespace Veltra::Service
