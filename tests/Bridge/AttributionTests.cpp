/*
 * Follows the attribution SDK from its start through queued reports to the batches sent over HTTP,
 * and checks how the CAID is fetched on iOS. The fixture directs both service URLs to one test
 * server and records the analytics events that trace each step. A start first collects the
 * player's data, then asks the server to initialise, and reports made before that are held back
 * and sent later. Frames are stepped by hand, so retries and timeouts run on the test's own clock.
 */
#include "Bridge/Attribution/AttributionSDKSystem.h"
#include "Bridge/Attribution/CAIDRequester.h"
#include "Bridge/Attribution/InitializeCallbackImpl.h"
#include "Bridge/RecordingAnalytics.h"
#include "DevServer/DevServer.h"
#include "Engine/Analytics/HttpAttributionSdk.h"
#include "Engine/Host/Application.h"
#include "Engine/Native/IosLibrary.h"
#include "Support/EngineTest.h"
#include "Support/SettingOverride.h"
#include "Support/TestServer.h"

#include <gmock/gmock.h>

#include <cstring>
#include <thread>

namespace Veltra::Bridge {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* Token = "secret-token";
constexpr const char* CaidRoute = "/v1.0/get";

struct Player : IAttributionDataProvider {
    std::string NickName = "Ann";

    // The nickname function captures this and reads the field when it is called, so a later change
    // of the name is seen. The returned functions must not outlive the player.
    AttributionLogicData LogicData() override
    {
        return {.Version = [] { return 3; },
                .PlayerId = [] { return 77; },
                .OpenID = [] { return "open"; },
                .NickName = [this] { return NickName; },
                .TAAccountId = [] { return "account"; },
                .TADistinctId = [] { return "distinct"; },
                .CAIDDevId = [] { return "dev"; },
                .CanCollectCAID = [] { return true; }};
    }
};

/// Its cipher changes nothing. The leak checker sees whether its strings come back.
struct CaidLibrary : IosLibrary {
    bool IsPresent() const override { return true; }
    char* ge_caid_buildEncryptedDeviceInfo() override { return strdup("info"); }
    // The strings are allocated by strdup because ge_caid_freeString releases them with free. The
    // two have to match.
    char* ge_caid_decryptResponseData(const char* data) override { return strdup(data); }
    void ge_caid_freeString(char* pointer) override { free(pointer); }
};

// The data field holds JSON as text inside the JSON reply, so the receiver has to parse twice.
TestReply caidAnswer(const std::string& data)
{
    return TestReply::Ok(JsonValue::Object({{"code", 0}, {"data", data}}).ToJson());
}

// The server stands first because the URL overrides read its address, and it is destroyed after
// them.
struct Attribution : EngineTest {
    TestServer server;
    const SettingOverride receiverUrl{"VELTRA_ATTRIBUTION_URL", server.Url()};
    const SettingOverride caidUrl{"VELTRA_CAID_URL", server.Url()};
    // Refers to the list inside the recorder, so clearing it here also clears what the recorder
    // holds.
    std::vector<std::string>& events = RecordingAnalytics::InstallNew().Events;
    const std::shared_ptr<Player> player = std::make_shared<Player>();
    AttributionSDKSystem& system = AttributionSDKSystem::I().WithDataProvider(player);

    Attribution()
    {
        server.Answer(HttpAttributionSdk::InitializeRoute, TestReply::Ok(R"({"code":0})"));
        server.Answer(HttpAttributionSdk::BatchRoute, TestReply::Ok(""));
    }

    // Waits for a log line, since the initialisation is answered over HTTP and takes several
    // frames.
    void awaitSuccess() const
    {
        StepUntil([&] { return Logged("initialize success call end") > 0; });
    }

    /// The events of the next batch, each as its name and properties.
    std::vector<std::string> nextBatch()
    {
        // Old requests are dropped first. Otherwise the wait would end at once on an earlier
        // request instead of the next batch.
        server.ForgetRequests();
        StepUntil([&] { return !server.Requests().empty(); });
        const JsonValue batch = JsonValue::Parse(server.LastRequest().Body);
        std::vector<std::string> all;
        for (const JsonValue& event : batch["events"].Items())
            all.push_back(event["event"].AsText() + event["properties"].ToJson());
        return all;
    }
};

TEST_F(Attribution, TheStartIsTracedStepByStepWithoutTheToken)
{
    // Each missing value stops the start after its first step and gives its own reason. The third
    // call runs through, and the fourth comes while it is still under way.
    system.Init("", Token);
    system.Init("open", "");
    system.Init("open", Token);
    system.Init("open", Token);
    awaitSuccess();

    // The trace shows the length of the token, 12 for "secret-token", and never its text. The
    // fourth Init adds this entry once more but no further steps.
    const std::string called = R"(ge_initialize_start_1{"openId":"open--0","accessToken":"12--1"})";
    EXPECT_THAT(events,
                ElementsAre(R"(ge_initialize_start_1{"openId":"--0","accessToken":"12--1"})",
                            R"(ge_initialize_skip{"reason":"openId_empty"})",
                            R"(ge_initialize_start_1{"openId":"open--0","accessToken":"0--1"})",
                            R"(ge_initialize_skip{"reason":"access_token_empty"})", called, "ge_initialize_start_2",
                            "ge_initialize_start_3", "ge_initialize_start_4", "ge_initialize_start_5",
                            "ge_initialize_start_6", "ge_initialize_start_7", called, "ge_initialize_success"));
    const TestRequest request = server.Requests().front();
    // The token travels in a header, while the check at the end makes sure that it reaches no log
    // line.
    EXPECT_EQ(request.Header("X-Access-Token"), Token);
    EXPECT_THAT(request.Body,
                testing::StartsWith(R"({"nickname":"Ann","version":3,"open_id":"open","synchronous":false,)"
                                    R"("channel":"base_channel","client_id":"77",)"));
    EXPECT_EQ(Logged(Token), 0);
}

TEST_F(Attribution, TheNewestSixteenReportsWaitForTheSdk)
{
    // Two reports and fifteen purchases make 17, one more than the limit of 16, so the oldest, the
    // registration, is dropped. The trace still has 17 entries, because it is written for the
    // dropped report too.
    system.ReportMPRegister();
    system.ReportMPCreateRole();
    // The name changes after the role was reported. The batch must still say Ann, which shows that
    // a waiting report keeps the values it was made with.
    player->NickName = "Renamed";
    for (int32_t amount = 1; amount <= 15; ++amount)
        system.ReportMPPurchase(amount);
    EXPECT_EQ(Logged("待发事件超过上限16，丢弃最旧一条"), 1);
    EXPECT_THAT(events, Contains(R"(ge_mp_send{"initialize":false})").Times(17));

    system.Init("open", Token);
    awaitSuccess();
    events.clear();
    // A report made after the start no longer waits, but it still has to come after the ones that
    // did.
    system.ReportMpUpdateLevel(4, 900);
    EXPECT_THAT(events, ElementsAre(R"(ge_mp_update_level{"level":4,"initialize":true})"));

    const std::vector<std::string> sent = nextBatch();
    // The 19 events are one at index 0, the binding at 1, the role at 2, the fifteen purchases at
    // 3 to 17 and the level at 18.
    ASSERT_EQ(sent.size(), 19u);
    EXPECT_EQ(sent[1], R"(bind_analytics{"account_id":"account","distinct_id":"distinct"})");
    EXPECT_EQ(sent[2], R"(create_role{"nickname":"Ann"})");
    EXPECT_EQ(sent[17], R"(purchase{"amount":15})");
    EXPECT_EQ(sent[18], R"(update_level{"level":4,"power":900})");
}

TEST_F(Attribution, FailuresAreRetriedThreeTimesAndALateSuccessStillCounts)
{
    // Four failures cover the first attempt and its three retries: an HTTP error, a body that is
    // not JSON, an object without a code and a code other than 0.
    for (const TestReply& failure :
         {TestReply::Failure(500), TestReply::Ok("<html>"), TestReply::Ok("{}"), TestReply::Ok(R"({"code":7})")})
        server.AnswerOnce(HttpAttributionSdk::InitializeRoute, failure);
    system.Init("open", Token);
    system.ReportMpTutorialFinish();

    for (int retry = 1; retry <= 3; ++retry) {
        StepUntil([&] { return Logged("initialize failed  with message") == retry; });
        const double failedAt = Time::Now();
        // The waits grow by two seconds: 2, 4 and 6. Time runs in one go to a tenth of a second
        // before the retry is due and then step by step, so that the measured delay is exact to
        // 0.05 seconds.
        RunFor(static_cast<float>(retry) * 2 - 0.1f);
        StepUntil([&] { return Logged(Format("Initialize第{0}次重试", retry)) == 1; });
        EXPECT_NEAR(Time::Now() - failedAt, retry * 2, 0.05);
    }
    StepUntil([&] { return Logged("Initialize已达最大重试次数3，停止重试") == 1; });
    // Ten seconds is longer than any of the waits before. The count of four attempts shows that
    // nothing more was started.
    RunFor(10);
    EXPECT_THAT(events, Contains("ge_initialize_start_7").Times(4));

    // The callback arrives on another thread. It must not touch the events there, so the success
    // is recorded only when the main thread runs its next step.
    std::thread([] { InitializeCallbackImpl().onSuccess(std::nullopt); }).join();
    EXPECT_THAT(events, testing::Not(Contains("ge_initialize_success")));
    Step();
    EXPECT_EQ(events.back(), "ge_initialize_success");
}

TEST_F(Attribution, AShortAbsenceIsNoNewVisit)
{
    system.Init("open", Token);
    // Each pause reports a hide. Coming back after 29 seconds reports nothing, while 30 seconds
    // counts as a new visit and reports a show. That explains the two hides in a row below.
    for (const double seconds : {29, 30}) {
        Application::SetPaused(true);
        Time::AdvanceRealTime(seconds);
        Application::SetPaused(false);
    }
    awaitSuccess();
    EXPECT_THAT(nextBatch(), ElementsAre("show{}", "hide{}", "hide{}", "show{}", testing::StartsWith("bind")));
}

TEST_F(Attribution, TheLocalBackendTakesThePlayerAndTheReports)
{
    std::atomic<bool> isBatchTaken = false;
    // The flag needs a line ending in 200, so a rejected batch does not end the wait. The backend
    // is declared after the flag and is destroyed before it, because this callback refers to the
    // flag.
    const Dev::DevServer backend({.OnRequestLine = [&](const std::string& line) {
        isBatchTaken = isBatchTaken || line == "POST /attribution/batch 200";
    }});
    const SettingOverride url("VELTRA_ATTRIBUTION_URL", backend.Url());
    system.Init("open", Token);
    StepUntil([&] { return isBatchTaken.load(); });
    EXPECT_EQ(Logged("initialize failed"), 0);
    Restart();
}

TEST_F(Attribution, OnIosTheCaidIsFetchedOnceAndNormalised)
{
    IosLibrary::Install(std::make_shared<CaidLibrary>());
    // The two entries differ in shape. The first has a numeric version and its id under "value";
    // the second has both "caid" and "value", and "caid" wins. Both come out with a text version
    // and a caid.
    server.Answer(CaidRoute, caidAnswer(R"([{"version":1,"value":"v"},{"caid":"c","value":"x","version":"2"}])"));
    system.Init("open", Token);
    awaitSuccess();

    const std::string caid = R"([{"version":"1","caid":"v"},{"version":"2","caid":"c"}])";
    // The CAID is requested before the initialisation, whose body then contains it.
    const std::vector<TestRequest> requests = server.Requests();
    EXPECT_EQ(requests[0].Body, R"({"dev_id":"dev","encrypted_device_info":"info"})");
    EXPECT_EQ(requests[0].Header("cache-control"), "no-cache");
    EXPECT_EQ(JsonValue::Parse(requests[1].Body)["caid"], caid);
    // Result is read without a wait, so the second call must be answered from the remembered
    // value.
    EXPECT_EQ(CAIDRequester::GetCAIDWithFallbackAsync("dev").Result(), caid);
}

TEST_F(Attribution, EveryCaidFailureGivesAnEmptyTextAndIsNotRemembered)
{
    // Without an iOS library there is no device info to send, so the call ends at once with empty
    // text.
    EXPECT_EQ(CAIDRequester::GetCAIDWithFallbackAsync("dev").Result(), "");
    EXPECT_GT(Logged("encrypted_device_info生成失败"), 0);

    IosLibrary::Install(std::make_shared<CaidLibrary>());
    // Each reply breaks at a later point than the one before: transport, JSON, the service's code,
    // a missing code read as -1, empty data, data that is not an array and an entry without a
    // version.
    const std::pair<TestReply, const char*> cases[] = {
        {TestReply::Failure(502), "兜底: code=502, error="},
        {TestReply::Ok("<html>"), "兜底: response_parse_failed"},
        {TestReply::Ok(R"({"code":1,"message":"no"})"), "兜底: caid_code=1, message=no"},
        {TestReply::Ok(R"({"data":"[]"})"), "兜底: caid_code=-1"},
        {caidAnswer(""), "CAID响应data为空"},
        {caidAnswer("{}"), "兜底: caid_json_not_array"},
        {caidAnswer(R"([{"caid":"c"}])"), "兜底: caid_entry_incomplete"},
    };
    for (const auto& [reply, line] : cases) {
        // Queues a new reply for each case. If a failure were remembered, the call would not ask
        // again and the expected line would be missing from the log.
        server.AnswerOnce(CaidRoute, reply);
        EXPECT_EQ(Await(CAIDRequester::GetCAIDWithFallbackAsync("dev")), "") << line;
        EXPECT_GT(Logged(line, LogLevel::Warning), 0) << line;
    }
}

} // namespace
} // namespace Veltra::Bridge
