#pragma once

#include "Bridge/Platform/DirectAdStatus.h"
#include "Bridge/Platform/LaunchProgressEventData.h"
#include "Bridge/Platform/PlatformLaunchOptions.h"
#include "Bridge/Platform/PlatformShareParam.h"
#include "Bridge/Platform/ShowModalCustomOption.h"
#include "Engine/Base/Delegate.h"
#include <memory>

namespace Veltra::Bridge {

/// Answers for the services of `VSDKSystem` that only a mini-game host has. This class is the Android app, which has
/// none of them: it gives fixed answers and raises no event. Main thread only.
class PlatformHost {
public:
    using ShareProvider = Delegate<PlatformShareParam()>;
    using ShareDone = Action<const PlatformShareParam&>;

    static PlatformHost& Current();
    /// Before the game starts: listeners stay with the host that they were added to.
    static void Install(std::shared_ptr<PlatformHost> host);

    virtual ~PlatformHost() = default;

    virtual PlatformLaunchOptions GetLaunchOptions() { return {}; }
    virtual DirectAdStatus GetDirectAdStatus() { return {}; }
    virtual void ShowModal(const ShowModalCustomOption& /*option*/) {}
    virtual void ReportGameStart() {}

    virtual void ShowShareMenu() {}
    virtual void ShareAppMessage(const PlatformShareParam& /*param*/) {}
    /// When the player shares from the host's menu, the host asks `provider` what to show and then calls `done`.
    virtual void OnShareAppMessage(ShareProvider /*provider*/, ShareDone /*done*/) {}
    virtual void OnShareTimeline(ShareProvider /*provider*/, ShareDone /*done*/) {}

    // The facade adds the game's listeners to these, and the host raises them.
    DelegateList<const DirectAdStatusChange&> DirectAdStatusChanged;
    DelegateList<const LaunchProgressEventData&> LaunchProgressed;
    DelegateList<double> MemoryWarned;
};

} // namespace Veltra::Bridge
