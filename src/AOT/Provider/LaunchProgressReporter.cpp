/*
 * Forwards the host's launch progress to analytics until the stage `PrepareGame` arrives.
 * `Register` and the handler share one flag: the first sets it when it subscribes, the second
 * clears it when it unsubscribes. After that, a new `Register` listens again.
 */
#include "AOT/Provider/LaunchProgressReporter.h"

#include "Bridge/Analytics/AnalyticsSDKSystem.h"
#include "Bridge/Platform/VSDKSystem.h"
#include "Engine/Base/RunState.h"
#include "Service/StageTrack/StageTrackSystem.h"

#include <utility>

namespace Veltra::AOT {

using namespace Bridge;

namespace {

RunState<bool> _isRegistered;

// An unlisted stage is named "wx_unknown"; the numeric code sent beside the name still tells such
// stages apart.
const char* getLaunchStageName(LaunchProgressStage stage)
{
    switch (stage) {
    case LaunchProgressStage::LaunchPlugin:
        return "wx_launch_plugin";
    case LaunchProgressStage::LoadWasm:
        return "wx_load_wasm";
    case LaunchProgressStage::CompileWasm:
        return "wx_compile_wasm";
    case LaunchProgressStage::LoadAssets:
        return "wx_load_assets";
    case LaunchProgressStage::ReadAssets:
        return "wx_read_assets";
    case LaunchProgressStage::PrepareGame:
        return "wx_prepare_game";
    default:
        return "wx_unknown";
    }
}

void handleLaunchProgress(const LaunchProgressEventData& e)
{
    AnalyticsSDKSystem::I()
        .Add("loading_stage", getLaunchStageName(e.Stage))
        .Add("loading_stage_code", static_cast<int32_t>(e.Stage))
        .Add("network_type", Service::StageTrackSystem::NetworkType())
        .Add("duration_ms", e.CostTimeMs)
        .Add("run_time_ms", e.RunTimeMs)
        .Add("need_download_data_package", e.NeedDownloadDataPackage)
        .Add("load_data_package_from_subpackage", e.LoadDataPackageFromSubpackage)
        .Add("is_visible", e.IsVisible)
        .Add("use_code_split", e.UseCodeSplit)
        .Add("is_high_performance", e.IsHighPerformance)
        .SendTrack("wx_launch_progress");

    // Checked after the event is sent, so the last stage is reported as well. Removal passes the
    // same function that `Register` added.
    if (e.Stage == LaunchProgressStage::PrepareGame) {
        *_isRegistered = false;
        VSDKSystem::LaunchAnalysis().OffLaunchProgress(&handleLaunchProgress);
    }
}

} // namespace

void LaunchProgressReporter::Register()
{
    // `exchange` sets the flag and returns its old value, so a second call sees true and adds no
    // second handler, which would send each event twice.
    if (!std::exchange(*_isRegistered, true))
        VSDKSystem::LaunchAnalysis().OnLaunchProgress(&handleLaunchProgress);
}

} // namespace Veltra::AOT
