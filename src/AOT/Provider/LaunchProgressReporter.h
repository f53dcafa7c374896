#pragma once

namespace Veltra::AOT {

/// Sends an analytics event for each stage that a mini-game host finishes while it starts the game.
class LaunchProgressReporter {
public:
    /// Listens until the host's last stage. Does nothing while it listens already.
    static void Register();
};

} // namespace Veltra::AOT
