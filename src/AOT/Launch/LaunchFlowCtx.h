#pragma once

#include "Engine/Async/Cancellation.h"
#include "Service/Gateway/GatewayResponses.h"

namespace Veltra {
class Module;
}

namespace Veltra::AOT {

/// The state of one run of a launch flow.
struct LaunchFlowCtx {
    /// The first launch of the process.
    bool IsInitial = false;
    /// Only the mini-game flow signs in.
    int32_t PlayerId = 0;
    /// The catalog version that the gateway named; empty for none.
    std::string CatalogHash;
    const Module* HotUpdateAssembly = nullptr;
    bool IsLaunchTerminatedByAppUpdate = false;
    Service::GatewayGetAppInfoResponse AppInfoResponse;
    /// Cancelled when a re-launch overtakes this run.
    CancellationToken Overtaken;
};

} // namespace Veltra::AOT
