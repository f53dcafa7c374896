/*
 * Translates a stage and a status of the asset bootstrap into one call on `StageTrackSystem`.
 * `groupOf` finds the event names for the stage, and `Track` then chooses the call by status. No
 * state is kept between reports, so their order is up to the bootstrap.
 */
#include "AOT/Provider/AOTAssetBootstrapTracker.h"

#include "AOT/Launch/LaunchTrackStages.h"
#include "Service/StageTrack/StageTrackSystem.h"

namespace Veltra::AOT {

using Service::StageTrackSystem;
using Stage = Core::AssetBootstrapTrackStage;
using Status = Core::AssetBootstrapTrackStatus;

namespace {

// Null for a value outside the listed stages, which `Track` then drops without a report. A new
// stage needs a case here.
const Service::StageTrackGroup* groupOf(Stage stage)
{
    switch (stage) {
    case Stage::Initialize:
        return &LaunchTrackStages::AotAddressableInitialize;
    case Stage::FetchManifest:
        return &LaunchTrackStages::AotAddressableFetchManifest;
    case Stage::CheckCatalog:
        return &LaunchTrackStages::AotAddressableCheckCatalog;
    case Stage::UpdateCatalog:
        return &LaunchTrackStages::AotAddressableUpdateCatalog;
    case Stage::DownloadHotUpdate:
        return &LaunchTrackStages::AotAddressableDownloadHotUpdate;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<AOTAssetBootstrapTracker> AOTAssetBootstrapTracker::Instance()
{
    // Holds no data, so one shared object can serve every caller.
    static const auto stateless = std::make_shared<AOTAssetBootstrapTracker>();
    return stateless;
}

void AOTAssetBootstrapTracker::Track(Stage stage, Status status, int64_t errorCode, const std::string& errorMsg)
{
    const Service::StageTrackGroup* group = groupOf(stage);
    if (!group)
        return;
    switch (status) {
    case Status::Start:
        return StageTrackSystem::StageBegin(*group);
    case Status::Success:
        return StageTrackSystem::StageSuccess(*group);
    case Status::Failure:
        // The message goes before the code here, the reverse of `Track`'s own parameters.
        return StageTrackSystem::StageFailure(*group, errorMsg, errorCode);
    case Status::NoUpdate:
        return StageTrackSystem::StageNoUpdate(*group);
    case Status::Fallback:
        return StageTrackSystem::StageFallback(*group);
    }
}

} // namespace Veltra::AOT
