#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"

namespace HotUpdate {

/// Reconnects from the saved login, or else signs in as a guest. After a failure the player may try again or quit.
Veltra::Task<> SignInAsync(Veltra::CancellationToken token);

} // namespace HotUpdate
