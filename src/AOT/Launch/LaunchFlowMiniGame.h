#pragma once

#include "Engine/Async/Task.h"

namespace Veltra::AOT {

/// The launch of builds that run inside a mini-game host. It signs the player in while it asks the gateway and starts
/// the asset system, and then runs the game module that is compiled in. This build does not start it.
class LaunchFlowMiniGame {
public:
    static constexpr const char* PipelineName = "LaunchFlowMiniGame";

    /// A refused login or gateway request is offered again, through the host's modal, for as long as it fails; any
    /// other failure fails the task.
    static Task<> RunAsync();

    /// Forgets the saved login, so that the next run asks the host for a new code.
    static void OnBeforeRestart();
};

} // namespace Veltra::AOT
