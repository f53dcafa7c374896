#pragma once

#include "Bridge/Host/PlatformHost.h"

namespace Veltra::Bridge {

/// The start-up of the game, as the `PlatformHost` sees it.
class LaunchAnalysisModule {
public:
    using Listener = Action<const LaunchProgressEventData&>;

    void OnLaunchProgress(const Listener& callback) const { PlatformHost::Current().LaunchProgressed.Add(callback); }
    void OffLaunchProgress(const Listener& callback) const
    {
        PlatformHost::Current().LaunchProgressed.Remove(callback);
    }
    void ReportGameStart() const { PlatformHost::Current().ReportGameStart(); }
};

} // namespace Veltra::Bridge
