#include "SignIn.h"
#include "Tables.h"
#include "TextProvider.h"
#include "UI_Home.h"

#include "AOT/AOTEntry.h"
#include "AOT/DirectAdPlayable.h"
#include "Config/TableCfgSystem.h"
#include "Core/Asset/AssetLink.h"
#include "Core/Audio/AudioMgr.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Logger/VLogger.h"
#include "Core/Window/Setting/WindowSetting.h"
#include "Core/Window/WindowMgr.h"
#include "Engine/Async/Wait.h"
#include "Engine/Content/Resources.h"
#include "Engine/Modules/Module.h"

namespace HotUpdate {

using namespace Veltra;
using namespace Veltra::Core;
using AOT::AOTEntry;
using AOT::DirectAdPlayable;
using FrameConfig::TableCfgSystem;

namespace {

/// Without a mixer, the master and sound volumes have no effect.
void setUpAudio()
{
    const auto mixer = Resources::Load<AudioMixer>("Audio/Main");
    AudioMgr::I().SetAudioMixer(mixer, mixer->FindGroup("Music"), mixer->FindGroup("Sound"),
                                mixer->FindGroup("Priority"), mixer->FindGroup("Ambient"));
}

Task<> loadContent(Ref<SceneObject> game)
{
    const auto windows = co_await AssetLink::LoadAsync<TextAsset>("Windows", game);
    WindowSetting::Required().RegisterABWindowData(windows->Text());

    const auto tables = FrameConfig::ResolverOf<Config::Item, Config::Text>();
    co_await WithCancellation(TableCfgSystem::I().LoadAllConfigsFromBundleByLabelAsync("Tables", tables),
                              game->DestructionToken());
    LocalizationSystem::I().UseLocalizationProvider(std::make_shared<TextProvider>()).LoadLanguageConfig();
    LocalizationSystem::I().LoadFont().Forget();
}

/// Every wait here ends cancelled once `game` is destroyed, so that nothing of this run goes on after a re-launch.
Task<> start(Ref<SceneObject> game)
{
    const CancellationToken restarted = game->DestructionToken();
    setUpAudio();
    co_await loadContent(game);

    AOTEntry::I().UpdateLoadingProgress(0.6f, "signing in");
    co_await SignInAsync(restarted);
    AOTEntry::I().UpdateLoadingProgress(1, "signed in");
    VLOG_INFO("[Sample] signed in");

    // A player who came through the playable advertisement stays there until the ad ends.
    const Task<> adLeft = DirectAdPlayable::I().WaitForContinueAsync();
    // "waits for the player", as a launch window that waits for an answer says: where a run with nobody to play
    // comes to rest, and so what a headless run takes its screenshot after.
    if (!adLeft.IsDone())
        VLOG_INFO("[Sample] the playable ad waits for the player");
    co_await WithCancellation(adLeft, restarted);

    // Lets the player see the bar reach its end.
    co_await Delay(0.3f, Clock::Scaled, restarted);
    const auto home = co_await WithCancellation(WindowMgr::I().OpenWindow<UI_Home>(), restarted);
    if (!home)
        co_return;
    AOTEntry::I().DestroyUILaunch();
    AudioMgr::I().PlayMusic();
    DirectAdPlayable::MarkHasMerged();
    // A home screen closed while it opens never finishes opening, and then nobody waits on it.
    const auto isGone = [] { return !WindowMgr::I().IsWindowShowOrLoading<UI_Home>(); };
    co_await WaitUntil([home, isGone] { return !home->IsOpening() || isGone(); }, restarted);
    if (!isGone())
        VLOG_INFO("[Sample] UI_Home waits for the player");
}

void cleanUp(const Ref<SceneObject>& game)
{
    if (game)
        game->DestroyNow();
    // By name too, in case it is still loading.
    WindowMgr::I().CloseWindow<UI_Home>();
    WindowMgr::I().CloseAllWindow();
    AudioMgr::I().StopMusic();
    TableCfgSystem::I().ClearAllConfigs();
    AOTEntry::I().SetVersionUI("", Application::Version(), "");
}

} // namespace

/// Where the launcher hands over, after the first launch and after every re-launch.
class HotUpdateEntry {
public:
    static void Run()
    {
        VLOG_INFO("[Sample] running");
        AOTEntry::I().InitStastisticsSystem();

        const Ref<SceneObject> game = SceneObject::Create("Sample");
        AOTEntry::I().OnRestartGame.Add([game] { cleanUp(game); });
        start(game).Forget();
    }
};

} // namespace HotUpdate

VELTRA_MODULE(HotUpdate, VELTRA_STATIC_METHOD(HotUpdate::HotUpdateEntry, Run));
