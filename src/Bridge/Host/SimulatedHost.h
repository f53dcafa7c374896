#pragma once

#include "Bridge/Host/PlatformHost.h"

namespace Veltra::Bridge {

/// The host that the launcher's `--launch-query`, `--direct-ad` and `leave-ad` stand in for. Told nothing, it answers
/// as the Android app does.
class SimulatedHost : public PlatformHost {
public:
    /// A later value of a key replaces the earlier one.
    void AddLaunchQuery(const std::string& key, std::string value);

    /// Makes the game start inside a direct game ad.
    void EnterDirectAd() { _directAd.IsInDirectGameAd = true; }
    /// Tells the listeners that the player has left the ad. Outside an ad it does nothing.
    void LeaveDirectAd();

    PlatformLaunchOptions GetLaunchOptions() override { return _launchOptions; }
    DirectAdStatus GetDirectAdStatus() override { return _directAd; }

private:
    PlatformLaunchOptions _launchOptions;
    DirectAdStatus _directAd;
};

} // namespace Veltra::Bridge
