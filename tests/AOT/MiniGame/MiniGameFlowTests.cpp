/*
 * Runs the mini-game launch, in which a login branch and an asset branch both have to succeed
 * before the compiled-in game starts. The fixture boots with the client type overridden and the
 * logo held, and each test then awaits RunAsync itself. A host that answers modals at once and a
 * replaceable source of login codes stand in for the platform. The order of the recorded analytics
 * events shows which path a run took.
 */
#include "AOT/Launch/LaunchFlowMiniGame.h"
#include "Ability/Account/PlatformAuth.h"
#include "Bridge/Host/PlatformHost.h"
#include "Engine/Host/Application.h"
#include "Engine/Modules/Module.h"
#include "Support/BootSceneTest.h"
#include "Support/HttpAnswers.h"
#include "Support/RecordingAnalytics.h"

#include <gmock/gmock.h>

namespace HotUpdate {
// Plays the part of the game: its log line proves that a launch got as far as running the entry.
struct HotUpdateEntry {
    static void Run() { Veltra::Log::Info("the compiled-in game runs"); }
};
} // namespace HotUpdate

// The launch looks the entry up by these names, so they must match the struct and method above.
VELTRA_MODULE(HotUpdate, VELTRA_STATIC_METHOD(HotUpdate::HotUpdateEntry, Run));

namespace Veltra::AOT {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using LoginCode = Core::Result<std::string>;

// Answers each modal before ShowModal returns, so a retry that waits for the player goes on by
// itself. The contents are kept for counting.
struct AnsweringHost : Bridge::PlatformHost {
    std::vector<std::string> Modals;

    void ShowModal(const Bridge::ShowModalCustomOption& option) override
    {
        Modals.push_back(option.Content);
        option.Callback(0);
    }
};

class MiniGameFlow : public BootSceneTest {
protected:
    // Booting in the constructor body is possible because the members, the client type override
    // among them, are initialised before it runs.
    MiniGameFlow() { boot(); }

    void boot()
    {
        // Installed again for each boot, so that the events of an earlier boot do not mix with the
        // new ones.
        analytics = RecordingAnalytics::Installed();
        Bridge::PlatformHost::Install(host);
        // Calls nextCode only when a code is wanted, so a test can still replace it after the
        // boot.
        Ability::Account::AuthWithWXMinigame::SetLoginCodeSource([this] { return nextCode(); });
        Boot();
        // Holds the logo, whose end would start the flow of app builds.
        Time::SetScale(0);
    }

    /// The names of the events so far that hold one of the words.
    std::string events(std::initializer_list<const char*> words) const
    {
        // A name ends at the first space: "share_done share_key=x" gives "share_done". Without a
        // space, find returns npos and substr keeps the whole text. Each name gets a trailing
        // space, hence the spaces that end the expected strings.
        std::string names;
        for (const std::string& event : analytics->Events) {
            const std::string name = event.substr(0, event.find(' '));
            if (std::ranges::any_of(words, [&](const char* word) { return name.find(word) != name.npos; }))
                names += name + " ";
        }
        return names;
    }

    std::string loginEvents() const { return events({"login", "register", "cost"}); }

    const SettingOverride miniGame{"VELTRA_CLIENT_TYPE", "wx_minigame"};
    const std::shared_ptr<AnsweringHost> host = std::make_shared<AnsweringHost>();
    std::shared_ptr<RecordingAnalytics> analytics;
    Delegate<Task<LoginCode>()> nextCode = [] { return Task<LoginCode>::Completed(LoginCode::Ok("code")); };
};

TEST_F(MiniGameFlow, AFirstPlayerRegistersAndAReturningOneReconnects)
{
    Await(LaunchFlowMiniGame::RunAsync());
    EXPECT_EQ(loginEvents(), "mini_get_login_code_start mini_get_login_code_success mini_sdk_login_start "
                             "cost_launch_time register mini_sdk_login_success ");
    EXPECT_THAT(events({"app_info", "addressable"}),
                StartsWith("mini_get_app_info_start mini_get_app_info_success aot_addressable_start "));
    EXPECT_THAT(events({"addressable"}), testing::EndsWith(" aot_addressable_success "));
    EXPECT_EQ(Logged("the compiled-in game runs"), 1);

    Restart();
    boot();
    Await(LaunchFlowMiniGame::RunAsync());
    // The saved session is enough here: no login code is asked for and nobody is registered.
    EXPECT_EQ(loginEvents(), "mini_sdk_login_start mini_sdk_login_success ");

    // There is no new boot this time, so the recorder still holds the events of the last run.
    analytics->Events.clear();
    // Makes the next run ask for a login code again, although this player is known.
    LaunchFlowMiniGame::OnBeforeRestart();
    Await(LaunchFlowMiniGame::RunAsync());
    EXPECT_THAT(loginEvents(), StartsWith("mini_get_login_code_start"));
    EXPECT_EQ(Logged("LaunchFlowApp"), 0);
}

TEST_F(MiniGameFlow, EachBranchRetriesItsOwnFailures)
{
    std::vector<double> asked;
    nextCode = [&] {
        // Uses the real clock, because the game's time stands still with a scale of 0.
        asked.push_back(Time::Now(Clock::Real));
        return Task<LoginCode>::Completed(asked.size() == 1 ? LoginCode::Fail(5, "busy") : LoginCode::Ok("code"));
    };
    Backend.AnswerOnce("/api/sdk-login", RefusalEnvelope(7));
    Backend.AnswerOnce("/api/get-app-info", RefusalEnvelope(8));
    Await(LaunchFlowMiniGame::RunAsync());

    EXPECT_NEAR(asked.at(1) - asked.at(0), 1, 0.02);
    EXPECT_EQ(events({"code_fail", "sdk_login"}), "mini_get_login_code_fail mini_sdk_login_start mini_sdk_login_fail "
                                                  "mini_sdk_login_start mini_sdk_login_success ");
    EXPECT_EQ(events({"app_info"}),
              "mini_get_app_info_start mini_get_app_info_fail mini_get_app_info_start mini_get_app_info_success ");
    // Three failures but two modals: not every retry asks the player first.
    EXPECT_EQ(host->Modals.size(), 2u);
}

TEST_F(MiniGameFlow, AnErrorOnEitherBranchFailsTheRun)
{
    // Keeps the working source for the second half. The return type is spelled out because a
    // lambda that only throws would otherwise return void.
    const auto working = std::exchange(nextCode, []() -> Task<LoginCode> { throw IoError("the host is gone"); });
    EXPECT_THROW(Await(LaunchFlowMiniGame::RunAsync()), IoError);

    Restart();
    nextCode = working;
    // The temporary folder holds no game assets, so with the login working again it is the asset
    // branch that fails.
    Application::SetStreamingAssetsFolder(TempFolder());
    boot();
    EXPECT_THROW(Await(LaunchFlowMiniGame::RunAsync()), Error);
    EXPECT_THAT(events({"addressable"}), HasSubstr(" aot_addressable_fail "));
    EXPECT_EQ(Logged("the compiled-in game runs"), 0);
}

} // namespace
} // namespace Veltra::AOT
