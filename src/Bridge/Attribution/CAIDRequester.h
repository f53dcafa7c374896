#pragma once

#include "Engine/Async/Task.h"
#include <string>

namespace Veltra::Bridge {

/// Fetches the CAID, the advertising industry's id of an iOS device, from the service at VELTRA_CAID_URL.
class CAIDRequester {
public:
    static constexpr int32_t TIMEOUT_SECONDS = 5;

    /// JSON like `[{"version":"1","caid":"..."}]`, or an empty text after any failure, which is logged. The last
    /// success is remembered for the run.
    static Task<std::string> GetCAIDWithFallbackAsync(std::string devId);
};

} // namespace Veltra::Bridge
