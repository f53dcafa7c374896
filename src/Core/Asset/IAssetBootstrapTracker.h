#pragma once

#include "Engine/Base/Enum.h"

#include <cstdint>
#include <string>

namespace Veltra::Core {

enum class AssetBootstrapTrackStage : int32_t {
    Initialize,
    FetchManifest,
    CheckCatalog,
    UpdateCatalog,
    DownloadHotUpdate
};
VELTRA_ENUM(AssetBootstrapTrackStage, Initialize, FetchManifest, CheckCatalog, UpdateCatalog, DownloadHotUpdate)

enum class AssetBootstrapTrackStatus : int32_t { Start, Success, Failure, NoUpdate, Fallback };
VELTRA_ENUM(AssetBootstrapTrackStatus, Start, Success, Failure, NoUpdate, Fallback)

/// Hears of each step of `AssetBootstrap`, at once and on the main thread.
class IAssetBootstrapTracker {
public:
    virtual ~IAssetBootstrapTracker() = default;

    /// Only a failure has a code (the HTTP status of a catalog check, else -1) and a message.
    virtual void Track(AssetBootstrapTrackStage stage, AssetBootstrapTrackStatus status, int64_t errorCode,
                       const std::string& errorMsg) = 0;
};

} // namespace Veltra::Core
