/*
 * Follows analytics events from Track to the JSON that a local test server receives. The server
 * accepts batches by default, and single tests queue failures ahead of that answer. Tests read
 * requests by their index, moving the clock forward until the wanted one has come. Restart stands
 * for the end of one app run and the start of the next, which shows what is kept between runs.
 */
#include "Engine/Analytics/HttpAnalyticsSdk.h"
#include "Engine/Host/Application.h"
#include "Engine/Json/JsonValue.h"
#include "Support/EngineTest.h"
#include "Support/TestServer.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Veltra {
namespace {

using testing::ElementsAre;

struct Analytics : EngineTest {
    TestServer receiver;

    Analytics() { receiver.Answer(HttpAnalyticsSdk::BatchRoute, TestReply::Ok("")); }

    static AnalyticsSdk& sdk() { return AnalyticsSdk::Current(); }
    void start() const { sdk().Start("app-id", receiver.Url("/")); }

    /// The events of the n-th request, once it has come.
    JsonValue batch(size_t n) const
    {
        // Each round moves real time on by half a second, so waits in the sender pass quickly. The
        // index starts at zero, so more than n requests must have come.
        StepUntil([&] {
            Time::AdvanceRealTime(0.5);
            return receiver.Requests().size() > n;
        });
        return JsonValue::Parse(receiver.Requests()[n].Body)["events"];
    }

    static std::vector<std::string> names(const JsonValue& events)
    {
        std::vector<std::string> all;
        for (const JsonValue& event : events.Items())
            all.push_back(event["event"].AsText());
        return all;
    }
};

TEST_F(Analytics, EventsShareABatchAndCarryTheIdsAndSuperProperties)
{
    start();
    sdk().SetSuperProperties({{"env", "test"}, {"version", "1.0"}});
    sdk().Track("first", {});
    // JSON has no way to write NaN. The event is dropped alone, and the others in its batch still
    // go out.
    sdk().Track("unwritable", {{"ratio", NAN}});
    // The account id is taken when an event is tracked, not when it is sent. The first event
    // therefore has none, though both travel in one batch.
    sdk().Login("42");
    sdk().Track("second", {{"env", "own"}, {"coins", 5}, {"level", LogLevel::Info}});

    const JsonValue events = batch(0);
    ASSERT_THAT(names(events), ElementsAre("first", "second"));
    EXPECT_EQ(receiver.LastRequest().Header("X-App-Id"), "app-id");
    EXPECT_TRUE(events[0]["account_id"].IsNull());
    EXPECT_EQ(events[1]["account_id"], "42");
    EXPECT_EQ(events[1]["device_id"], sdk().DeviceId());
    // The event's own env replaces the shared value but keeps its place in the order. The enum is
    // written by name.
    EXPECT_EQ(events[1]["properties"].ToJson(), R"({"env":"own","version":"1.0","coins":5,"level":"Info"})");
}

TEST_F(Analytics, OnlyTheNewestEventsAreHeldUntilTheStart)
{
    // Two events too many push out the two oldest, "0" and "1". The remaining 1000, "2" to "1001",
    // fill 20 requests, which makes 50 events each on average.
    for (size_t i = 0; i < EventUploader::MaxHeldEvents + 2; ++i)
        sdk().Track(std::to_string(i), {});
    RunFor(5);
    EXPECT_TRUE(receiver.Requests().empty());

    start();
    EXPECT_EQ(names(batch(0)).front(), "2");
    EXPECT_EQ(names(batch(19)).back(), "1001");
}

TEST_F(Analytics, AFailedBatchIsSentAgainButARefusedOneDoesNotBlockTheRest)
{
    // The answers are used up in this order. The 503 makes the same batch come again, the 400
    // makes the sender give it up, and the next batch meets the normal answer.
    receiver.AnswerOnce(HttpAnalyticsSdk::BatchRoute, TestReply::Failure(503));
    receiver.AnswerOnce(HttpAnalyticsSdk::BatchRoute, TestReply::Failure(400));
    start();
    sdk().Track("unlucky", {});
    const JsonValue failed = batch(0);
    EXPECT_EQ(batch(1), failed);

    sdk().Track("next", {});
    EXPECT_THAT(names(batch(2)), ElementsAre("next"));
}

TEST_F(Analytics, AutomaticEventsFollowTheAppAndUnsentOnesReachTheNextRun)
{
    constexpr uint32_t all = AnalyticsSdk::AppStart | AnalyticsSdk::AppEnd | AnalyticsSdk::AppInstall;
    const std::string deviceId = sdk().DeviceId();
    // Nothing answers at this address, so the events of the first run stay unsent and must survive
    // the restart.
    sdk().Start("app-id", TestServer::DeadUrl());
    sdk().EnableAutoTrack(all);
    Time::AdvanceRealTime(2);
    Application::SetPaused(true);
    Application::SetPaused(false);
    Restart();

    start();
    sdk().EnableAutoTrack(all);
    const JsonValue events = batch(0);
    // Pausing ends a session and resuming starts one, as do the restart and the second run. The
    // install is reported only once, and the first session lasted the two seconds added above.
    ASSERT_THAT(names(events), ElementsAre("app_install", "app_start", "app_end", "app_start", "app_end", "app_start"));
    EXPECT_EQ(events[2]["properties"]["duration_ms"], 2000);
    EXPECT_EQ(sdk().DeviceId(), deviceId);
}

} // namespace
} // namespace Veltra
