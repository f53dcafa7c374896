#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Base/OutsideText.h"
#include "Service/Gateway/GatewayResponses.h"

namespace Veltra::AOT {

struct AppInfoFailedException : Error {
    /// `Msg` is the gateway's own words; the error's message shows them escaped.
    AppInfoFailedException(int64_t code, const std::string& msg) : Error(OutsideText(msg)), Code(code), Msg(msg) {}

    int64_t Code;
    std::string Msg;
};

/// Asks the gateway for this build's update policy and catalog version. Fails with `AppInfoFailedException`.
Task<Service::GatewayGetAppInfoResponse> RequestAppInfoAsync();

/// The catalog version of the app update, else that of the resource update; empty when neither names one.
std::string UpdateCatalogVersion(const Service::GatewayGetAppInfoResponse& response);

} // namespace Veltra::AOT
