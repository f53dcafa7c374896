#pragma once

#include "Engine/Base/Fields.h"

#include <optional>
#include <string>

namespace Veltra::Service {

/// The device as the log server hears of it. Its JSON is the "device_info" of statistics and behaviour reports.
struct StatisticsDeviceInfo {
    std::optional<std::string> wx_version;
    std::optional<std::string> system;
    std::optional<std::string> platform;
    std::optional<std::string> sdk;
    std::optional<std::string> model;
    std::optional<std::string> brand;
    /// Never measured: the server is always told "wifi".
    std::string net_type = "wifi";
    VELTRA_FIELDS(StatisticsDeviceInfo, (), wx_version, system, platform, sdk, model, brand, net_type)

    static StatisticsDeviceInfo OfThisDevice();
};

} // namespace Veltra::Service
