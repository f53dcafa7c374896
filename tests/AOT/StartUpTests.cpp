/*
 * Examines the launch screen at rest and the launcher's helpers on their own. StartUpTest stalls
 * the first request, so the launch gets through its logo and then stays put while tests move the
 * bar, open windows or speak for the host. LauncherPartsTest boots nothing and calls the code for
 * CDN paths, texts and modules directly. Time moves only through Step, RunFor and the waits, so a
 * test can look just before and just after a change.
 */
#include "AOT/AOTEntry.h"
#include "AOT/Channel/CdnPathUtility.h"
#include "AOT/Launch/Com_Launch.h"
#include "AOT/Launch/LaunchAssemblyLoader.h"
#include "AOT/Provider/AOTLocalizationProvider.h"
#include "AOT/Window/UI_AppNetworkRetry.h"
#include "Bridge/Host/PlatformHost.h"
#include "Core/Asset/AssetBootstrap.h"
#include "Core/Window/WindowMgr.h"
#include "Engine/Modules/Module.h"
#include "Engine/Ui/Image.h"
#include "Support/BootSceneTest.h"
#include "Support/RecordingAnalytics.h"
#include "Support/Screenshot.h"

#include <gmock/gmock.h>

namespace Veltra::AOT {
namespace {

using namespace Bridge;
using namespace Core;
using namespace testing;

/// The gateway never answers, so the launch stays on its screen.
class StartUpTest : public BootSceneTest {
protected:
    StartUpTest() { Backend.Answer("/api/get-app-info", TestReply::Stall()); }

    // Set up before the test body runs, so that the events of Boot() are recorded as well.
    const std::shared_ptr<RecordingAnalytics> analytics = RecordingAnalytics::Installed();
};

TEST_F(StartUpTest, TheFlowStartsWhenTheLogoHasEnded)
{
    Boot();
    // The outer two parts of the version text are still empty this early in the launch.
    EXPECT_EQ(TextOf("TxtVersion"), "|" + Application::Version() + "|");
    EXPECT_TRUE(Scene::Find("ImgTip") && !Scene::Find("TxtTip"));
    // The logo's end is bracketed: after 1.2 s the flow has logged nothing, after 1.8 s the logo
    // has gone and the bar is at 10%.
    RunFor(1.2f);
    EXPECT_EQ(Logged("[LaunchFlowApp]"), 0);
    RunFor(0.6f);
    EXPECT_FALSE(Scene::Find("AnimatorLogo") || Scene::Find("ImgTip"));
    EXPECT_THAT(TextOf("TxtTip"), Not(AnyOf("", "noConfig")));
    EXPECT_EQ(TextOf("TxtProgress"), "10%");
    EXPECT_FALSE(analytics->IsStarted) << "that is left to the game";
}

TEST_F(StartUpTest, WithoutALogoTheFlowStartsAtOnce)
{
    // This template has no AnimatorLogo, so there is no animation whose end the flow could wait
    // for.
    AddResource("UI/UI_Launch.template.json", R"({"components": {"Image": {},
        "Com_Launch": {"mImgTip": ".", "imgInfo": ".", "mObjProgressOut": "."}}})");
    Boot();
    // Already logged when Boot() returns, without a single step.
    EXPECT_EQ(Logged("AppInfo接口请求中"), 1);
}

TEST_F(StartUpTest, TheBarRisesSmoothlyAndFallsAtOnce)
{
    Boot();
    RunFor(2);
    AOTEntry& entry = AOTEntry::I();
    // A value above 1 aims at the full bar. Three steps are too few to get there, so the pause
    // catches the bar somewhere between 10% and 100%.
    entry.UpdateLoadingProgress(1.7f, "");
    Step(3);
    entry.PauseProgress();
    const std::string paused = TextOf("TxtProgress");
    RunFor(1);
    EXPECT_THAT(TextOf("TxtProgress"), AllOf(paused, Not(AnyOf("10%", "100%"))));
    entry.ResumeProgress();
    Step();

    // Lower than what is shown, so the bar jumps without a step. The percentage is cut off, not
    // rounded: 0.289 reads 28%.
    entry.UpdateLoadingProgress(0.289f, "");
    EXPECT_EQ(TextOf("TxtProgress"), "28%");
    RunFor(1);
    EXPECT_EQ(TextOf("TxtProgress"), "28%") << "the movement towards 100% must not come back";

    // Hiding and showing starts the bar over, so it reads 0% and not the earlier 28%.
    entry.HideProgress();
    entry.ShowProgress();
    EXPECT_EQ(TextOf("TxtProgress"), "0%");
}

TEST_F(StartUpTest, TheRetryWindowHasDefaultsAndRetriesOnceItIsGone)
{
    Boot();
    bool hasRetried = false;
    // The description is given as empty and stays empty, while the title and the button text are
    // left out and get defaults. Joined with slashes, that reads "Network Issue//Retry".
    const AppNetworkRetryParam offer{.TextDescribe = "", .OnRetryClick = [&] {
                                         // Notes whether the window has gone at the moment of the
                                         // call; a retry that came too early, or not at all,
                                         // leaves the flag false.
                                         hasRetried = !WindowMgr::I().IsWindowExistsOrLoading<UI_AppNetworkRetry>();
                                     }};
    Await(WindowMgr::I().OpenWindow<UI_AppNetworkRetry>(WindowParameter::WithData(offer)));
    EXPECT_EQ(TextOf("TxtTitle") + "/" + TextOf("TxtDesc") + "/" + TextOf("TxtRetryTxt"), "Network Issue//Retry");
    Tap("BtnRetry");
    EXPECT_TRUE(hasRetried);
}

TEST_F(StartUpTest, AMiniGameHostsSharesStagesAndWarningsAreReported)
{
    // Keeps what the app registers for sharing, so that the test can call it as the platform
    // would.
    struct Host : PlatformHost {
        ShareProvider Provide;
        ShareDone Done;
        void OnShareAppMessage(ShareProvider provider, ShareDone done) override { Provide = provider, Done = done; }
    };
    const auto host = std::make_shared<Host>();
    // The host and the client type both have to be in place before Boot(), during which the app
    // registers its share functions.
    PlatformHost::Install(host);
    const SettingOverride miniGame("VELTRA_CLIENT_TYPE", "wx_minigame");
    Boot();
    EXPECT_EQ(Scene::Find("ImgInfo")->GetComponent<Image>()->GetSprite()->Name(), "InfoMinigame");

    // The ID is not known beforehand, so the expected address and event are built from the one
    // returned.
    const PlatformShareParam share = host->Provide();
    EXPECT_EQ(share.ImageURL, Backend.Url(Format("/T7_Prod/Share/default_v1_{0}.jpg", share.ID)));
    host->Done(share);
    host->MemoryWarned(15);
    // The same stage is reported twice, but the list below has room for only one event about it.
    for (int twice = 0; twice < 2; ++twice)
        host->LaunchProgressed({LaunchProgressStage::PrepareGame, 5, 9, false, false, true, false, false});
    Await(AssetBootstrap::DownloadByLabelAsync("Unknown"));

    // Drops the events with this prefix, so that the rest can be compared as one complete, ordered
    // list.
    std::erase_if(analytics->Events, [](const std::string& event) { return event.starts_with("ge_"); });
    EXPECT_THAT(analytics->Events,
                ElementsAre(StartsWith("loading_start"), Format("share_done share_key=wechat_share_{0}", share.ID),
                            "MemoryWarning level=15",
                            StartsWith("wx_launch_progress loading_stage=wx_prepare_game loading_stage_code=6"),
                            StartsWith("aot_addressable_download_hotupdate_no_update")));
}

TEST_F(StartUpTest, TheDebugConsoleShowsOnlyWhenAskedForAndScrolls)
{
    // Steps first, so that labels can take up new text, and then compares whole texts, not parts
    // of them.
    const auto shows = [](const std::string& text) {
        Step(2);
        return std::ranges::any_of(Scene::FindAll<Label>(),
                                   [&](const Ref<Label>& label) { return label->Text() == text; });
    };
    Boot();
    EXPECT_FALSE(shows("Log"));

    Restart();
    // Comes after the restart and before the boot, so only the second boot sees the setting.
    const SettingOverride console("VELTRA_DEBUG_CONSOLE", "1");
    Boot();
    RunFor(2);
    Tap("Log");
    Log::Warning("the newest line");
    EXPECT_TRUE(shows("the newest line"));
    const Screenshot shot;
    Tap("Older");
    EXPECT_FALSE(shows("the newest line"));
}

using LauncherPartsTest = EngineTest;

TEST_F(LauncherPartsTest, TheCdnBaseHasSingleSlashes)
{
    // Two slashes at the end of the origin become one before the path. A blank origin gives an
    // empty base, not a path without a server.
    for (const auto& [origin, base] :
         {std::pair{"https://cdn.test//", "https://cdn.test/T7_Prod/V4/tap_android_cn"}, {" ", ""}}) {
        const SettingOverride cdn("VELTRA_CDN_URL", origin);
        EXPECT_EQ(CdnPathUtility::GetCdnBaseUrl(), base);
    }
    EXPECT_EQ(CdnPathUtility::GetServerTag(), "T7_Prod_V4");
}

TEST_F(LauncherPartsTest, TextsFallBackToChineseAndEmptyOnesAreSkipped)
{
    // Each entry covers one rule: the first has a null French text, the second an empty key, the
    // third no Chinese to fall back on.
    AddResource("Config/LanguageAot.json", R"({"1": {"key": "a", "zh": "甲", "en": "A", "fr": null},
        "2": {"key": "", "zh": "乙"}, "3": {"key": "c", "en": "C"}})");
    const auto textsIn = [](LanguageType language) {
        const auto table = AOTLocalizationProvider().LoadConfig(language);
        std::string texts;
        for (const LocalizationData& text : *table)
            texts += text.Key + "=" + text.Value + ";";
        return texts;
    };
    EXPECT_EQ(textsIn(LanguageType::English), "a=A;c=C;");
    // Entry a falls back to Chinese, as its French text is null. Entry c has neither French nor
    // Chinese and is left out, though it has English.
    EXPECT_EQ(textsIn(LanguageType::French), "a=甲;");
    EXPECT_EQ(textsIn(LanguageType::Unknown), "a=甲;");
}

TEST_F(LauncherPartsTest, AMissingEntryIsLoggedAndAThrowingOnePassesOn)
{
    const Module::StaticMethod fail = [] { throw Error("broken"); };
    const Module withoutType("Other", {});
    // Has the right type but only a method named Start. That method would throw, so calling it by
    // mistake would fail the test.
    const Module withoutRun("Other", {{"HotUpdate::HotUpdateEntry", "Start", fail}});
    for (const Module* module : {static_cast<const Module*>(nullptr), &withoutType, &withoutRun})
        LaunchAssemblyLoader::RunHotUpdateAssembly("Flow", module);
    // Without a module argument the loader searches by name, and no module called HotUpdate exists
    // yet. This makes four calls, each with its own error line.
    LaunchAssemblyLoader::RunHotUpdateAssembly("Flow");
    for (const char* line : {"程序集为空", "未找到HotUpdate.HotUpdateEntry类", "静态Run()", "未加载到HotUpdate程序集"})
        EXPECT_EQ(Logged(line, LogLevel::Error), 1) << line;

    // From its construction on, this module is found by the same call that found none above, so it
    // must not be created any earlier.
    const Module game("HotUpdate", {{"HotUpdate::HotUpdateEntry", "Run", fail}});
    // The error is logged with the flow's name and still reaches the caller.
    EXPECT_THROW(LaunchAssemblyLoader::RunHotUpdateAssembly("Flow"), Error);
    EXPECT_EQ(Logged("[Flow] 反射异常: broken"), 1);
}

} // namespace
} // namespace Veltra::AOT
