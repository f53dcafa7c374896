#include "Bridge/Analytics/AnalyticsSDKSystem.h"
#include "Bridge/RecordingAnalytics.h"
#include "Support/EngineTest.h"
#include "Support/SettingOverride.h"

#include <gmock/gmock.h>

#include <ctime>

namespace Veltra::Bridge {
namespace {

using testing::ElementsAre;

struct Build : IAnalyticsDataProviderAOT {
    AnalyticsConfigData ConfigData() override { return {"id", "url", "1.2", true, "android", "tap"}; }
};

struct Game : IAnalyticsDataProviderHOT {
    // Left open so that a test can change it after the provider has been handed over. Functions
    // that are not set stand for missing game data.
    AnalyticsLogicData Logic;
    AnalyticsLogicData LogicData() override { return Logic; }
};

struct AnalyticsWrapper : EngineTest {
    RecordingAnalytics& sdk = RecordingAnalytics::InstallNew();
    AnalyticsSDKSystem& system = AnalyticsSDKSystem::I();
    const std::shared_ptr<Game> game = std::make_shared<Game>();
};

TEST_F(AnalyticsWrapper, InitIsTriedUntilItSucceedsAndThenNeverAgain)
{
    system.Init();
    EXPECT_EQ(Logged("Init failed: AOT provider is null", LogLevel::Error), 1);
    // Login works before a successful Init. It reaches the SDK first in the recorded calls, and
    // its env value turns up again in the properties set at the start.
    system.Login("prod", "7");

    sdk.IsBroken = true;
    // The failed attempt must not count as initialised. The next Init starts the SDK, and the one
    // after that is skipped with a warning.
    system.WithDataProvider(std::make_shared<Build>()).Init();
    EXPECT_EQ(Logged("Init exception: IoError: broken", LogLevel::Error), 1);
    sdk.IsBroken = false;
    system.Init();
    system.Init();
    system.StartAutoTrack();

    EXPECT_THAT(sdk.Calls, ElementsAre("Login 7", R"({"env":"prod"})", "Start id url", "Log True",
                                       R"({"os":"","ip":"","env":"prod","version":"1.2"})", "Auto 35"));
    EXPECT_EQ(Logged("Already initialized, skipping.", LogLevel::Warning), 1);
}

TEST_F(AnalyticsWrapper, CommonPropertiesComeWithTheirProvidersAndYieldToTheCallers)
{
    // Adding the same name twice keeps the later value, 2. With no provider the event carries
    // nothing else.
    system.Add("n", 1).Add("n", 2).SendTrack("alone");
    system.WithDataProvider(game).SendTrack("no_build");
    game->Logic = {.Scene = [] { return "town"; }, .UserGold = [] { return 5; }, .UserLevel = [] { return 6; }};
    // The caller's user_level 9 wins over the 6 from the game. Energy and diamonds have no
    // function and come out as 0.
    system.WithDataProvider(std::make_shared<Build>()).Add("user_level", 9).SendTrack("all");

    EXPECT_THAT(sdk.Events,
                ElementsAre(R"(alone{"n":2})",
                            R"(no_build{"scene":"0","user_coin":0,"user_level":0,"user_energy":0,"user_diamond":0})",
                            R"(all{"user_level":9,"client_type":"android","issue_channel":"tap","scene":"town",)"
                            R"("user_coin":5,"user_energy":0,"user_diamond":0})"));
}

TEST_F(AnalyticsWrapper, AFailedEventLeavesNothingForTheNext)
{
    // The event can fail in the SDK or earlier, while a game value is being read. In both cases
    // the properties already added have to be dropped, or "a" and "b" would show up in the next
    // event.
    sdk.IsBroken = true;
    EXPECT_THROW(system.Add("a", 1).SendTrack("lost"), IoError);
    sdk.IsBroken = false;
    game->Logic.UserGold = []() -> int32_t { throw InvalidOperationError("no player"); };
    EXPECT_THROW(system.WithDataProvider(game).Add("b", 1).SendTrack("lost"), InvalidOperationError);

    // An empty pointer takes the throwing provider away again, so the last event has no common
    // properties either.
    system.WithDataProvider(std::shared_ptr<Game>()).SendTrack("next");
    EXPECT_THAT(sdk.Events, ElementsAre("next"));
}

TEST_F(AnalyticsWrapper, TheZoneOffsetIsCutTowardsZero)
{
    // POSIX zone texts count westward, so CST-8 lies eight hours ahead of UTC. The half hours show
    // the direction of the cut: 5.5 gives 5, and -3.5 gives -3 rather than -4.
    for (const auto& [zone, hours] : {std::pair{"CST-8", 8}, {"IST-5:30", 5}, {"NST3:30", -3}}) {
        const SettingOverride timeZone("TZ", zone);
        // The C library takes over a changed TZ when tzset is called. The override ends with each
        // pass, so one more call is needed after the loop to load the restored zone.
        tzset();
        EXPECT_EQ(system.ZoneOffset(), hours) << zone;
    }
    tzset();
}

} // namespace
} // namespace Veltra::Bridge
