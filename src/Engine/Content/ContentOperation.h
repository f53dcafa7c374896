#pragma once

#include "Engine/Content/ContentHandle.h"

#include <string>

namespace Veltra {

/// What stands behind a `ContentHandle`. Internal to the content system.
struct ContentOperation {
    /// The address, label or URL that was asked for.
    std::string Key;
    ContentStatus Status = ContentStatus::InProgress;
    std::exception_ptr Failure;
    float PercentComplete = 0;
    CancellationSource Released;

    std::vector<std::shared_ptr<Asset>> Assets;
    std::vector<ResourceLocation> Locations;
    int64_t DownloadSize = 0;
};

} // namespace Veltra
