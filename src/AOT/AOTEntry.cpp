// What the entry offers to the game: the launch screen and the re-launches.
#include "AOT/AOTEntry.h"

#include "AOT/Adapter/AdjustFullScreen.h"
#include "AOT/Adapter/CenterAreaAdapter.h"
#include "AOT/Adapter/UIAdapter.h"
#include "AOT/Launch/Com_Launch.h"
#include "AOT/Launch/LaunchFlowApp.h"
#include "AOT/Launch/LaunchTrackStages.h"
#include "AOT/Provider/AOTAssetBootstrapTracker.h"
#include "AOT/Provider/AOTLocalizationProvider.h"
#include "AOT/Provider/LaunchProgressReporter.h"
#include "AOT/Provider/ReportProviders.h"
#include "Ability/Account/AccountSystem.h"
#include "Bridge/Analytics/AnalyticsSDKSystem.h"
#include "Core/Asset/AssetBootstrap.h"
#include "Core/LocalStorage/LocalStorageSystem.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Logger/VLogger.h"
#include "Core/UI/Text/UIExtension.h"
#include "Core/Window/WindowMgr.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Template.h"
#include "Service/Gateway/GatewayService.h"
#include "Service/StageTrack/StageTrackSystem.h"
#include "Service/Statistics/StatisticsService.h"

namespace Veltra::AOT {

using namespace Core;
using namespace Service;
using Ability::Account::AccountSystem;

namespace {

constexpr const char* LaunchScreenPath = "UI/UI_Launch";
constexpr float ProgressMoveSeconds = 0.3f;

} // namespace

VELTRA_REGISTER(AOTEntry)

void AOTEntry::SetVersionUI(const std::string& playerId, const std::string& appVer, const std::string& gameVer)
{
    // Empty parts keep their separators: with no player and no game version, app version 1.2.0
    // shows as "|1.2.0|".
    UIExtension::SetText(m_TxtVersion, playerId + "|" + appVer + "|" + gameVer);
}

// Can run more than once in a process, as the game calls it in each `Run`. The data provider is
// handed over before Init, and the trackers are in place before the loading stage is reported.
void AOTEntry::InitStastisticsSystem()
{
    Bridge::AnalyticsSDKSystem::I().WithDataProvider(std::make_shared<AOTAnalyticsDataProvider>()).Init();
    LaunchProgressReporter::Register();
    AssetBootstrap::SetTracker(AOTAssetBootstrapTracker::Instance());
    StageTrackSystem::StageStartEvent(LaunchTrackStages::Loading);
}

// Creates the screen on first use and keeps it in `m_ComLaunch` until DestroyUILaunch. A call
// after that builds a new one, which is how a re-launch from the home screen gets its launch
// screen back.
Ref<Com_Launch> AOTEntry::ComLaunch()
{
    if (m_ComLaunch)
        return m_ComLaunch;

    const auto original = Resources::Load<Template>(LaunchScreenPath);
    if (!original)
        throw InvalidOperationError(Format("The app lacks the resource {0}.", LaunchScreenPath));
    const Ref<SceneObject> screen = original->Instantiate(WindowMgr::I().UIRoot());
    // Called by hand, because this screen is instantiated here and does not pass through the
    // window manager's before-awake processor.
    onWindowBeforeAwake(screen);
    return m_ComLaunch = screen->GetComponent<Com_Launch>();
}

void AOTEntry::ShowProgress()
{
    ComLaunch()->ShowProgressUI();
}

void AOTEntry::HideProgress()
{
    ComLaunch()->HideProgressUI();
}

void AOTEntry::UpdateLoadingProgress(float progress, const std::string& tip)
{
    ComLaunch()->UpdateProgress(progress, ProgressMoveSeconds);
    VLOG_GREEN(Format("[AOTEntry] UpdateLoadingProgress: {0} , tip={1}", progress, tip));
}

void AOTEntry::PauseProgress()
{
    ComLaunch()->PauseProgress();
}

void AOTEntry::ResumeProgress()
{
    ComLaunch()->ResumeProgress();
}

void AOTEntry::DestroyUILaunch()
{
    if (!m_ComLaunch)
        return;
    // The field is cleared before the object goes, so a later ComLaunch() builds a new screen
    // instead of returning the one being destroyed.
    std::exchange(m_ComLaunch, nullptr)->Owner()->Destroy();
    Resources::UnloadUnused().Forget();
}

void AOTEntry::DoFcmLogout()
{
    // Shows the same screen as a logout but makes no call to the account system, which is what
    // keeps the session.
    executeRestart([this] { ComLaunch()->InitWithLogoutAccount(); });
}

void AOTEntry::DoLogoutAccount()
{
    executeRestart([this] {
        // First, while the report can still name the player.
        StatisticsService::I().SendLogout();
        AccountSystem::I().Logout();
        ComLaunch()->InitWithLogoutAccount();
    });
}

void AOTEntry::DoDeleteAccount()
{
    // The re-launch sits in the success handler, so until the gateway answers the game simply runs
    // on.
    GatewayService::I().SendAccountDelete(
        {}, {this, [this](const std::string&) { executeRestart({this, &AOTEntry::forgetDeletedAccount}); }},
        [](int64_t code, const std::string& msg) {
            VLOG_ERROR(Format("[AOTEntry] 删除账号失败: code={0}, msg={1}", code, OutsideText(msg)));
        });
}

void AOTEntry::forgetDeletedAccount()
{
    // Runs as the callback of executeRestart, so the session and the stored data are gone before
    // the new launch flow could read them.
    AccountSystem::I().ClearGatewaySession();
    LocalStorageSystem::Clear({LocalizationSystem::LATEST_USER_LNG_TYPE_KEY});
    ComLaunch()->InitWithDeleteAccount();
}

void AOTEntry::DoChangeLanguage(LanguageType language)
{
    executeRestart([this, language] {
        // The provider is replaced before the switch, so the texts come from the launcher. The
        // game's provider reads its table `Text`, which the game's clean-up clears right after
        // this callback.
        LocalizationSystem::I().UseLocalizationProvider(std::make_shared<AOTLocalizationProvider>());
        LocalizationSystem::I().SwitchLanguage(language);
        ComLaunch()->InitWithLogoutAccount();
    });
}

// The shared path of all re-launches: claim the run, let the caller change account or language,
// have the game clean up, free what is unused, then launch. The callback comes before the
// clean-up, so it still finds the game's state in place.
void AOTEntry::executeRestart(const Action<>& preCallback)
{
    VLOG_WARNING("[AOTEntry] 开始执行游戏重启流程...");
    LaunchFlowApp::OnBeforeRestart();
    // Claimed before anything changes, so that an earlier run still in progress counts as
    // overtaken from here on.
    const CancellationToken overtaken = LaunchFlowApp::ClaimRun();
    preCallback.CallIfSet();
    // Emptied before it is raised: each listener runs for one re-launch, and one added during the
    // call is kept for the next.
    std::exchange(OnRestartGame, {})();
    // The launch waits for the unloading to end. Should another re-launch come in meanwhile, this
    // run starts with a token that is already overtaken.
    Resources::UnloadUnused().WhenDone([overtaken] { runLaunchAsync(false, overtaken).Forget(); });
}

// Its callers forget the task, so errors have to be caught and logged here or they would reach
// nobody.
Task<> AOTEntry::runLaunchAsync(bool initial, CancellationToken overtaken)
{
    try {
        co_await LaunchFlowApp::RunAsync(initial, std::move(overtaken));
    } catch (const CancelledError&) {
        // A newer run has taken over.
    } catch (const std::exception& error) {
        VLOG_ERROR("[AOTEntry] 启动流程失败: " + ErrorText(error));
    }
}

// Fits a tree of widgets to the screen before it is shown. It serves the windows, the launch
// screen and the boot scene's own widgets. Inactive children are included, so that parts switched
// on later are fitted too.
void AOTEntry::onWindowBeforeAwake(const Ref<SceneObject>& root)
{
    if (!root)
        return;
    for (const auto& adapter : root->GetComponentsInChildren<UIAdapter>(Search::IncludeInactive))
        adapter->ApplyByMode();
    for (const auto& background : root->GetComponentsInChildren<AdjustFullScreen>(Search::IncludeInactive))
        background->Execute();
    for (const auto& center : root->GetComponentsInChildren<CenterAreaAdapter>(Search::IncludeInactive))
        center->Refresh();
}

} // namespace Veltra::AOT
