#pragma once

#include "Engine/Async/Task.h"
#include "Service/Gateway/GatewayResponses.h"

namespace Veltra::AOT {

struct AppInfoFailedException : Error {
    AppInfoFailedException(int64_t code, const std::string& msg) : Error(msg), Code(code), Msg(msg) {}

    int64_t Code;
    std::string Msg;
};

/// Asks the gateway for this build's update policy and catalog version. Fails with `AppInfoFailedException`.
Task<Service::GatewayGetAppInfoResponse> RequestAppInfoAsync();

/// The catalog version of the app update, else that of the resource update; empty when neither names one.
std::string UpdateCatalogVersion(const Service::GatewayGetAppInfoResponse& response);

} // namespace Veltra::AOT
