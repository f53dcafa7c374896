#pragma once

#include "Core/Asset/IAssetBootstrapTracker.h"

#include <memory>

namespace Veltra::AOT {

/// Turns the asset bootstrap's reports into the events of `LaunchTrackStages`.
class AOTAssetBootstrapTracker : public Core::IAssetBootstrapTracker {
public:
    static std::shared_ptr<AOTAssetBootstrapTracker> Instance();

    void Track(Core::AssetBootstrapTrackStage stage, Core::AssetBootstrapTrackStatus status, int64_t errorCode,
               const std::string& errorMsg) override;
};

} // namespace Veltra::AOT
