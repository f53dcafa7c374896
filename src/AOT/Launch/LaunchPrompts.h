#pragma once

#include "AOT/Launch/HotUpdateType.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"

/// The questions that a launch puts to the player. Each wait also ends without an answer: when its window cannot be
/// opened, is in use already or is taken away by other code. A cancellation closes the window and fails the wait.
namespace Veltra::AOT::LaunchPrompts {

/// Ends when the player dismisses the alert about the network, or a second after it has gone unanswered.
Task<> WaitForRetryAsync(CancellationToken token);

/// Whether the player confirmed the update.
Task<bool> AskForUpdateAsync(HotUpdateType type, CancellationToken token);

} // namespace Veltra::AOT::LaunchPrompts
