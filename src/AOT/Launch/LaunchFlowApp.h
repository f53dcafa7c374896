#pragma once

#include "Engine/Async/Cancellation.h"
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

    /// Overtakes the run under way, and one claimed that has not begun yet, such as the first while the logo plays.
    /// The answer is cancelled once a later claim overtakes the new run: hand it to that run's `RunAsync`.
    static CancellationToken ClaimRun();

    /// The gateway request and the download are offered again for as long as they fail; any other failure fails the
    /// task. Only the newest run goes on: one that is overtaken ends cancelled and never hands over, and one overtaken
    /// before it begins does nothing at all. `overtaken` comes from `ClaimRun`.
    static Task<> RunAsync(bool initial, CancellationToken overtaken);

    /// Called first by every re-launch, which then claims its run.
    static void OnBeforeRestart();
};

} // namespace Veltra::AOT
