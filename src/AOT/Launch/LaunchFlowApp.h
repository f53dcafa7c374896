#pragma once

#include "Engine/Async/Task.h"

namespace Veltra::AOT {

/// The launch of app builds: asks the gateway, switches to its catalog, applies its update policy, downloads the game
/// and hands over to it. Main thread only.
class LaunchFlowApp {
public:
    static constexpr float DownloadHotUpdateProgressStart = 0.18f;
    static constexpr float DownloadHotUpdateProgressEnd = 0.28f;
    static constexpr const char* HotUpdateAddressableLabel = "HotUpdate";
    static constexpr const char* PipelineName = "LaunchFlowApp";

    /// The gateway request and the download are offered again for as long as they fail; any other failure fails the
    /// task. Only the newest run goes on: one that is overtaken ends cancelled, and never hands over.
    static Task<> RunAsync(bool initial);
    /// Overtakes the run that is under way.
    static void OnBeforeRestart();
};

} // namespace Veltra::AOT
