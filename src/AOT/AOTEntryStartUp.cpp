// The app's start-up. Its order matters: each service may use those before it.
#include "AOT/AOTEntry.h"

#include "AOT/Channel/ChannelData.h"
#include "AOT/DebugConsole.h"
#include "AOT/DirectAdPlayable.h"
#include "AOT/Launch/Com_Launch.h"
#include "AOT/Launch/LaunchFlowApp.h"
#include "AOT/Launch/LaunchTrackStages.h"
#include "AOT/PlatformHooks.h"
#include "AOT/Provider/AOTLocalStorageProvider.h"
#include "AOT/Provider/AOTLocalizationProvider.h"
#include "AOT/Provider/ReportProviders.h"
#include "AOT/Provider/WindowProvider.h"
#include "Bridge/Os/NetworkPermissionSystem.h"
#include "Bridge/Platform/VSDKSystem.h"
#include "Core/Audio/AudioMgr.h"
#include "Core/Http/Facade/HttpFacade.h"
#include "Core/LocalStorage/LocalStorageSystem.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Logger/LoggerSystem.h"
#include "Core/Logger/VLogger.h"
#include "Core/Manager/FrameLoopMgr.h"
#include "Core/Manager/SceneMgr.h"
#include "Core/Timer/TimerMgr.h"
#include "Core/Touch/TouchTransition.h"
#include "Core/UI/Agreement/AgreementFacade.h"
#include "Core/Window/WindowMgr.h"
#include "Engine/Host/FrameLoop.h"
#include "Service/Behavior/BehaviorService.h"
#include "Service/Gateway/GatewayService.h"
#include "Service/StageTrack/StageTrackSystem.h"
#include "Service/Statistics/StatisticsService.h"

namespace Veltra::AOT {

using namespace Bridge;
using namespace Core;
using namespace Service;

namespace {

constexpr int32_t FramesPerSecond = 60;
constexpr int32_t HttpTimeoutSeconds = 6;

// Comes before the managers and services, which may already need files and touch input. The
// loading stage is marked here, at the true start, while its start event is sent later by
// InitStastisticsSystem.
void initPlatform()
{
    Application::SetRunsInBackground(true);
    VSDKSystem::File().Init();
    VSDKSystem::Touch().SetMultiTouchEnabled(false, "AOTEntry.OnWake");
    StageTrackSystem::MarkStageStart(LaunchTrackStages::Loading);

    // The same action serves as both arguments, so the target is 60 frames per second whichever of
    // them the gateway service runs.
    const Action<> setFrameRate = [] { FrameLoop::SetTargetFrameRate(FramesPerSecond); };
    GatewayService::I().RunByPlatform(setFrameRate, setFrameRate);
}

// Each service gets its providers before its Init, which may already ask them for settings. The
// gateway comes first and takes its address from the channel.
void initCVNServices()
{
    GatewayService::I().Initialize(ChannelData::GameGatewayUrl());
    BehaviorService::I()
        .WithConfigProvider(std::make_shared<AOTBehaviorConfigProvider>())
        .WithLogicProvider(std::make_shared<AOTBehaviorLogicProvider>())
        .Init();
    StatisticsService::I()
        .WithConfigProvider(std::make_shared<AOTStatisticsConfigProvider>())
        .WithLogicProvider(std::make_shared<AOTStatisticsLogicProvider>())
        .Init();
}

void initHttpFacade()
{
    HttpFacade::Init({.TimeoutSeconds = HttpTimeoutSeconds});
}

void initLoadAotFont()
{
    // Not awaited: start-up goes on while the font loads. The launcher's localization provider has
    // been set by then, in initFrameManager.
    LocalizationSystem::I().LoadFont().Forget();
}

// Gives an empty text both when the launch has no query and when the query lacks the key, so
// neither case matches the value that asks for the playable.
std::string getLaunchDirectGameAd()
{
    const PlatformLaunchOptions options = VSDKSystem::Device().GetLaunchOptionsSync();
    const std::string* value = options.query ? options.query->Find(AOTEntry::DirectGameAdQueryKey) : nullptr;
    return value ? *value : "";
}

} // namespace

// Runs the steps in order of dependence. The managers come before the windows, and the windows
// before startLaunchFlow, whose first call to ComLaunch() puts the launch screen under the window
// manager's root.
void AOTEntry::Initialize()
{
    VLOG_INFO("AOTMain - 开始加载 - OnWake！！");
    SetVersionUI("", Application::Version(), "");
    initPlatform();
    initFrameManager();
    initFrameWindowUI();
    // Mini games start their reports here, ahead of the services below. Other builds wait for the
    // game's `Run`, which makes the same call on all of them.
    if (ChannelData::IsMinigame())
        InitStastisticsSystem();
    initCVNServices();
    initDebugConsole();
    initHttpFacade();
    initLoadAotFont();
    PlatformHooks::Install();
    startLaunchFlow();
    // Works on the screen that startLaunchFlow has just created, while the logo plays.
    ComLaunch()->InitLng();
    showPlayableIfDue();
    VLOG_INFO("AOTMain - 开始加载 - init end！！");
}

// Adds the managers to the entry's own object, so they live as long as it does and outlast a
// re-launch. The logger goes first, so that the others can log while they start.
void AOTEntry::initFrameManager()
{
    Owner()->AddComponent<LoggerSystem>()->Init(
        {.IsOpenLog = ChannelData::IsOpenLog(), .IsShowTime = ChannelData::IsOpenLog(), .IsShowFPS = false});
    Owner()->AddComponent<NetworkPermissionSystem>();
    Owner()->AddComponent<FrameLoopMgr>()->Init();
    Owner()->AddComponent<SceneMgr>()->Init();
    Owner()->AddComponent<TimerMgr>()->Init();
    Owner()->AddComponent<AudioMgr>()->Init();

    // These hooks join modules that do not know each other: touch asks for a sound by name, and
    // the agreement texts ask for a web page.
    TouchTransition::OnPlayClickSound() = [](const std::string& soundName) { AudioMgr::I().PlaySound(soundName); };
    AgreementFacade::OnWebOpener() = [](const std::string& url, const std::string& title) {
        VSDKSystem::Device().OpenWebUrl(url, title, OpenWebUrlType::Webview);
    };

    // The provider is set before the config is loaded, because it is what supplies the launcher's
    // texts.
    LocalizationSystem::I().UseLocalizationProvider(std::make_shared<AOTLocalizationProvider>()).LoadLanguageConfig();
    LocalStorageSystem::InitProvider(std::make_shared<AOTLocalStorageProvider>());
}

// Providers and handlers are all set before Init, so that no window can open without them. The two
// load handlers just log; they do not decide whether a load is tried again.
void AOTEntry::initFrameWindowUI()
{
    WindowMgr::I()
        .WithProvider(std::make_shared<WindowAnimProvider>(), std::make_shared<WindowLoaderProvider>(),
                      std::make_shared<WindowSoundProvider>())
        .SetBeforeAwakeProcessor(&AOTEntry::onWindowBeforeAwake)
        .SetOnWindowLoadRetry([](const std::string& name, int32_t attempt, std::exception_ptr) {
            VLOG_WARNING(Format("[UI] 重试加载窗口: {0}, 第 {1} 次", name, attempt));
        })
        .SetOnWindowLoadFailed([](const std::string& name, std::exception_ptr error) {
            VLOG_ERROR("[UI] 窗口加载失败: " + name + ", 错误: " + ErrorMessage(error));
        })
        .Init();
    // What the scene itself shows, such as the version label, needs fitting as a window does.
    onWindowBeforeAwake(WindowMgr::I().UIRoot()->Parent());
}

void AOTEntry::initDebugConsole()
{
    if (ChannelData::IsOpenDebugConsole())
        Owner()->AddComponent<DebugConsole>();
}

void AOTEntry::startLaunchFlow()
{
    // Claimed now, so that a re-launch during the logo is the newer run.
    const CancellationToken overtaken = LaunchFlowApp::ClaimRun();
    // The first run begins when the logo ends, with `initial` true; re-launches pass false and
    // play no logo from here. If a re-launch claims a run during the logo, this one starts with
    // its token overtaken and gives way.
    ComLaunch()->PlayAnimLogo({this, [overtaken] { runLaunchAsync(true, overtaken).Forget(); }});
}

// Needs all three: a direct ad launch, a new user and the query value "101". The query is read
// last, after the first two have held. The launch flow is not held back by the playable; the game
// itself waits for the ad to end once the player is signed in.
void AOTEntry::showPlayableIfDue()
{
    if (VSDKSystem::DirectAd().GetDirectAdStatusSync().IsInDirectGameAd && DirectAdPlayable::IsNewUser() &&
        getLaunchDirectGameAd() == DirectGameAdHexMeld) {
        ComLaunch()->SwitchRoot(false);
        DirectAdPlayable::I().Show();
    }
}

} // namespace Veltra::AOT
