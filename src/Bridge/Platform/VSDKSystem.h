#pragma once

#include "Bridge/Platform/Modules/AdModule.h"
#include "Bridge/Platform/Modules/DeviceModule.h"
#include "Bridge/Platform/Modules/DirectAdModule.h"
#include "Bridge/Platform/Modules/FeedbackModule.h"
#include "Bridge/Platform/Modules/FileModule.h"
#include "Bridge/Platform/Modules/GameClubModule.h"
#include "Bridge/Platform/Modules/LaunchAnalysisModule.h"
#include "Bridge/Platform/Modules/LifecycleModule.h"
#include "Bridge/Platform/Modules/MiniAppModule.h"
#include "Bridge/Platform/Modules/ShareModule.h"
#include "Bridge/Platform/Modules/StorageModule.h"
#include "Bridge/Platform/Modules/SubscribeModule.h"
#include "Bridge/Platform/Modules/TouchModule.h"

namespace Veltra::Bridge {

/// The one entry to the services of the platform that the game runs on: `VSDKSystem::Device().GetScreenInfo()`.
/// Main thread only, and nothing blocks. What only a mini-game host has goes to the `PlatformHost` or gives a fixed
/// answer. The modules have no state of their own.
class VSDKSystem {
public:
    static AdModule Ad() { return {}; }
    static FileModule File() { return {}; }
    static ShareModule Share() { return {}; }
    static TouchModule Touch() { return {}; }
    static DeviceModule Device() { return {}; }
    static StorageModule Storage() { return {}; }
    static MiniAppModule MiniApp() { return {}; }
    static DirectAdModule DirectAd() { return {}; }
    static GameClubModule GameClub() { return {}; }
    static FeedbackModule Feedback() { return {}; }
    static SubscribeModule Subscribe() { return {}; }
    static LifecycleModule Lifecycle() { return {}; }
    static LaunchAnalysisModule LaunchAnalysis() { return {}; }
};

} // namespace Veltra::Bridge
