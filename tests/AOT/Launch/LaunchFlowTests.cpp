/*
 * Follows the launch of an app build from Boot() to the home window, through refusals, updates,
 * re-launches and the deletion of an account. Tests steer it by the answers queued on Backend and
 * by broken templates or missing folders, and they wait for log lines, so the texts here must
 * match what the launch writes. DoFcmLogout is mostly used just to cut in with a new run. Counting
 * log lines then shows how many runs began and how many reached the game.
 */
#include "AOT/AOTEntry.h"
#include "AOT/Window/UI_AppUpdate.h"
#include "Ability/Account/AccountSystem.h"
#include "Core/LocalStorage/LocalStorageSystem.h"
#include "Core/Window/Stock/UI_Alert.h"
#include "Core/Window/Stock/WindowFacadeTools.h"
#include "Core/Window/WindowMgr.h"
#include "Support/BootSceneTest.h"
#include "Support/HttpAnswers.h"
#include "Support/RecordingAnalytics.h"

#include <gmock/gmock.h>

namespace Veltra::AOT {
namespace {

using namespace Core;
using namespace testing;
using Ability::Account::AccountSystem;

const std::string AppInfoRoute = "/api/get-app-info";
const std::string Asking = "AppInfo接口请求中";
const std::string AskingFailed = "AppInfo请求失败";
const std::string Running = "[Sample] running";

class LaunchFlowTest : public BootSceneTest {
protected:
    static void stepUntilHome()
    {
        StepUntil([] { return Scene::Find("UI_Home") && !Scene::Find("UI_Launch"); });
    }

    // The log is cleared as well, since the counts of the previous row would otherwise add to
    // those of the next.
    void startAnew()
    {
        Restart();
        ClearLog();
    }

    // A lone brace is not valid JSON, so the template cannot be parsed and its window cannot open.
    void breakTemplate(const std::string& name) const { AddResource("UI/" + name + ".template.json", "{"); }
};

TEST_F(LaunchFlowTest, AnUnansweredAlertIsFollowedByARetryAfterASecond)
{
    // The first two rows take the alert away after the failure has shown it; the last two act
    // before, so that it is already open or cannot open. CallIfSet passes over the null actions.
    const struct {
        const char* name;
        Action<> beforeFailure, afterFailure;
    } cases[] = {
        {"closed by other code", nullptr, [] { WindowMgr::I().CloseAllWindow(); }},
        {"hidden by other code", nullptr, [] { WindowMgr::I().HideWindow<UI_Alert>(); }},
        {"open already", [] { WindowFacadeTools::ShowAlert({}); }, nullptr},
        {"cannot be opened", [this] { breakTemplate("UI_Alert"); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startAnew();
        const auto analytics = RecordingAnalytics::Installed();
        Backend.AnswerOnce(AppInfoRoute, RefusalEnvelope(7));
        Boot();
        // The request is sent only after the logo, so this still comes before the refusal.
        c.beforeFailure.CallIfSet();
        StepUntilLogged(AskingFailed);
        EXPECT_THAT(analytics->Events, ElementsAre("network_fail_appInfo code=7 reason=no"));
        c.afterFailure.CallIfSet();

        // Brackets the delay of one second: 0.9 s after the failure there is still one request, at
        // 1.1 s there are two. Only the first was refused, so the second leads on to the game.
        RunFor(0.9f);
        EXPECT_EQ(Logged(Asking), 1);
        RunFor(0.2f);
        EXPECT_EQ(Logged(Asking), 2);
        StepUntilLogged(Running);
    }
}

TEST_F(LaunchFlowTest, AnUpdateWindowThatCannotOpenStopsOnlyAForcedUpdate)
{
    for (const bool isForced : {false, true}) {
        startAnew();
        breakTemplate("UI_AppUpdate");
        Backend.AnswerOnce(AppInfoRoute,
                           Envelope(isForced ? R"({"app_update":{"force":true}})" : R"({"app_update":{}})"));
        Boot();
        // Stops at either outcome, so that a wrong one fails in the expectations below rather than
        // in the wait.
        StepUntil([this] { return Application::IsQuitRequested() || Logged(Running) > 0; });
        EXPECT_EQ(Application::IsQuitRequested(), isForced);
        // A forced update must quit before any resources load, while an optional one must go on to
        // load them.
        EXPECT_EQ(Logged("热更资源加载中") == 0, isForced);
    }
}

TEST_F(LaunchFlowTest, OnlyTheNewestRunHandsOver)
{
    // The lines after which a re-launch cuts in: during the logo, and in each of the flow's waits.
    for (const std::string moment :
         {"init end", "AppInfo接口请求中", "初始环境中", "热更资源加载中", "加载HotUpdate程序集中"}) {
        SCOPED_TRACE(moment);
        startAnew();
        Boot();
        StepUntilLogged(moment);
        // With the booted run this makes three, of which the middle one is overtaken at once. Past
        // the logo the start line is therefore logged twice, by the first run and the last.
        AOTEntry::I().DoFcmLogout();
        AOTEntry::I().DoFcmLogout();
        stepUntilHome();
        // Leaves an overtaken run time to wake from its wait and betray itself in the counts
        // below.
        RunFor(2);
        // A run overtaken before it began, as the first one is during the logo, does not begin at all.
        EXPECT_EQ(Logged("启动IOS管线"), moment == "init end" ? 1 : 2);
        EXPECT_EQ(Logged(Running), 1);
        EXPECT_EQ(Logged("", LogLevel::Error), 0);
        EXPECT_FALSE(Scene::Find("UI_Launch"));
    }
}

TEST_F(LaunchFlowTest, AnOvertakenRunGivesItsWindowUpToTheNewOne)
{
    // Answered like this every time, so the new run is offered the update too.
    Backend.Answer(AppInfoRoute, Envelope(R"({"res_update":{}})"));
    Boot();
    StepUntil([] { return WindowMgr::I().GetWindow<UI_AppUpdate>() != nullptr; });
    AOTEntry::I().DoFcmLogout();
    // Checked without a step in between: the old window has to be gone when the call returns.
    EXPECT_FALSE(WindowMgr::I().GetWindow<UI_AppUpdate>());

    // This button belongs to the new run's window, as the old one has just been closed.
    Tap("BtnGo");
    stepUntilHome();
    EXPECT_EQ(Logged(Running), 1);
}

TEST_F(LaunchFlowTest, AFaultIsLoggedAndARelaunchIsTheWayOn)
{
    const std::string streamingAssets = Application::StreamingAssetsFolder();
    // Works on a copy, since the next line deletes a folder that other tests need.
    std::filesystem::copy(streamingAssets, TempFolder() + "/app", std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(TempFolder() + "/app/hotasm");
    Application::SetStreamingAssetsFolder(TempFolder() + "/app");
    Boot();
    StepUntilLogged("启动流程失败");
    EXPECT_EQ(Logged("本地 metadata 目录不存在", LogLevel::Error), 1);

    // The faulty run does not recover by itself; once the folder is back, a new run gets through.
    Application::SetStreamingAssetsFolder(streamingAssets);
    AOTEntry::I().DoFcmLogout();
    StepUntilLogged(Running);
}

TEST_F(LaunchFlowTest, ABuildMayKeepItsOwnCatalog)
{
    // Must be set before Boot() and stay in scope while the launch reads it.
    const SettingOverride localOnly("VELTRA_LOCAL_CATALOG_ONLY", "1");
    Boot();
    StepUntilLogged(Running);
    EXPECT_THAT(Backend.RequestsWith("catalog_"), IsEmpty());
}

TEST_F(LaunchFlowTest, OnlyADeletionThatSucceedsForgetsThePlayer)
{
    Boot();
    stepUntilHome();
    EXPECT_EQ(TextOf("TxtVersion"), "10001|" + Application::Version() + "|1.0.0");
    // Shows whether local data was kept: the refused deletion must leave this key, the successful
    // one must remove it.
    LocalStorageSystem::SetInt("level", 9);

    Backend.AnswerOnce("/api/account/delete", RefusalEnvelope(7));
    AOTEntry::I().DoDeleteAccount();
    StepUntilLogged("删除账号失败: code=7");
    EXPECT_TRUE(AccountSystem::I().Session() && LocalStorageSystem::HasKey("level") && Scene::Find("UI_Home"));

    // The refusal was queued for one request only, so this second attempt succeeds.
    AOTEntry::I().DoDeleteAccount();
    StepUntilLogged("开始执行游戏重启流程");
    EXPECT_FALSE(AccountSystem::I().Session() || LocalStorageSystem::HasKey("level"));
    EXPECT_TRUE(Scene::Find("UI_Launch/SafeArea/ObjProgressOut"));
}

TEST_F(LaunchFlowTest, RelaunchesLeaveNothingBehindAndShowTheNewLanguage)
{
    // Returns the number of live objects once the home window is up and four more seconds have let
    // late releases run. The two checks before the wait look at what DoChangeLanguage has done by
    // the time it returns.
    const auto relaunchIn = [](LanguageType language) {
        AOTEntry::I().DoChangeLanguage(language);
        EXPECT_TRUE(AOTEntry::I().OnRestartGame.IsEmpty());
        EXPECT_TRUE(Scene::Find("UI_Launch") && !Scene::Find("ObjProgressOut"));
        stepUntilHome();
        RunFor(4);
        return Object::LiveCount();
    };
    Boot();
    stepUntilHome();
    // The first re-launch sets the level, so that anything created once and then kept does not
    // count as a leak. The second must end with exactly the same number.
    const int64_t objects = relaunchIn(LanguageType::French);
    EXPECT_EQ(TextOf("BtnLogout/Label"), "Déconnexion");
    EXPECT_EQ(relaunchIn(LanguageType::English), objects);
    EXPECT_EQ(TextOf("Row/Name"), "Red apple");
}

} // namespace
} // namespace Veltra::AOT
