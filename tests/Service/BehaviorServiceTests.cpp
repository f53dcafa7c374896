/*
 * Checks a queue of behaviour reports that is kept in local storage and uploaded in batches. The
 * tests report numbered levels, step the engine until an expected log line appears, and then
 * compare the request body and the stored queue with text built by the same helpers. Reports count
 * only after initialisation, and those made during an upload wait in the queue.
 */
#include "Core/LocalStorage/LocalStorageSystem.h"
#include "Engine/Base/Base64.h"
#include "Engine/Base/Strings.h"
#include "Engine/Net/WebForm.h"
#include "Service/Statistics/StatisticsDeviceInfo.h"
#include "Support/HttpAnswers.h"
#include "Support/LogServerProviders.h"

#include <gmock/gmock.h>

namespace Veltra::Service {
namespace {

using Core::LocalStorageSystem;

struct BehaviorServiceTest : EngineTest {
    static constexpr const char* Route = "/log/batchBehavior";

    TestServer server;
    LogServerProviders providers{.BaseUrl = server.Url()};

    static void ReportLevels(int32_t first, int32_t last)
    {
        for (int32_t level = first; level <= last; ++level)
            BehaviorService::I().ReportUpLevel(level);
    }

    /// The JSON array of what `ReportLevels` queues.
    static std::string Levels(int32_t first, int32_t last)
    {
        std::vector<std::string> entries;
        for (int32_t level = first; level <= last; ++level)
            entries.push_back(Format(R"({{"key":"uplevel","val":"{0}","ext":""}})", level));
        return '[' + Strings::Join(entries, ",") + ']';
    }

    // Reads the queue back from storage and not from the service, so a match shows that the
    // entries were really saved.
    static std::string Stored()
    {
        return Json::Write(LocalStorageSystem::GetObject("Behavior_PendingQueue", BehaviorEntryList()).entries);
    }

    // The batch is escaped after the Base64 step because Base64 text can hold plus, slash and
    // equals signs, which mean something else in a form.
    static std::string FormOf(const std::string& batch)
    {
        return "sign=&openid=o+1&user_id=42&game_id=7&channel=21&reg_time=0&device_info=" +
               EscapeUrl(Json::Write(StatisticsDeviceInfo::OfThisDevice())) +
               "&behavior_data=" + EscapeUrl(Base64::Encode(batch)) + "&user_level=1";
    }

    void StepUntilLogged(const char* text)
    {
        StepUntil([&] { return TakeLogged(text) > 0; });
    }
};

TEST_F(BehaviorServiceTest, TheTenthReportUploadsAndLaterOnesWaitTheirTurn)
{
    server.Answer(Route, Envelope("null"));
    providers.InitBehavior();
    // The tenth report starts an upload, and ten more are waiting only at the twentieth, which
    // accounts for the single skipped line.
    ReportLevels(1, 20);
    EXPECT_EQ(Logged("Flush skipped: already flushing."), 1);

    StepUntilLogged("Flush success, count=10");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.LastRequest().Body, FormOf(Levels(1, 10)));
    EXPECT_EQ(Stored(), Levels(11, 20));

    // One more report sends all eleven waiting entries together, so ten is the threshold for an
    // upload and not the largest batch.
    ReportLevels(21, 21);
    StepUntilLogged("Flush success, count=11");
    EXPECT_EQ(Stored(), "[]");
}

TEST_F(BehaviorServiceTest, NothingIsLostToAFailureOrToAnEndDuringTheUpload)
{
    // The answers are used up in this order, one for each upload: an HTTP error, a page that is
    // not JSON, no reply, and success.
    server.AnswerOnce(Route, TestReply::Failure(500));
    server.AnswerOnce(Route, TestReply::Ok("<html>Sign in to this network</html>"));
    server.AnswerOnce(Route, TestReply::Stall());
    server.AnswerOnce(Route, Envelope("null"));
    providers.InitBehavior();

    ReportLevels(1, 11);
    StepUntilLogged("Flush failed code=500, msg=HTTP status 500, restored=10");
    // The ten restored entries go back in front of the eleventh, which keeps the order of
    // reporting.
    EXPECT_EQ(Stored(), Levels(1, 11));
    ReportLevels(12, 12);
    StepUntilLogged("Flush failed code=-100");

    ReportLevels(13, 13);
    // The third request has arrived but stays unanswered, so the restart falls within the upload;
    // 13 pending entries afterwards show that a batch in flight is still stored.
    StepUntil([&] { return server.Requests().size() == 3; });
    Restart();
    providers.InitBehavior();
    EXPECT_EQ(Logged("Initialized. pending=13"), 1);

    ReportLevels(14, 14);
    StepUntilLogged("Flush success");
    EXPECT_EQ(server.LastRequest().Body, FormOf(Levels(1, 14)));
}

TEST_F(BehaviorServiceTest, StartsAfreshFromADamagedQueueAndDropsWhatItCannotQueue)
{
    LocalStorageSystem::SetString("Behavior_PendingQueue", R"({"entries":[{"key")");
    BehaviorService& behavior = BehaviorService::I();
    behavior.ReportLogin();
    EXPECT_EQ(Logged("Not initialized! Call Init() first."), 1);

    providers.InitBehavior();
    // An empty key is dropped, as was the login reported before initialisation; neither shows up
    // in the stored queue below.
    behavior.Report("", "1");
    behavior.ReportPay(1001, 600);
    behavior.Init();
    behavior.ReportSpendDiamond(BehaviorSpendDiamondType::Hp, 5);
    EXPECT_EQ(LocalStorageSystem::GetString("Behavior_PendingQueue", ""),
              R"({"entries":[{"key":"pay","val":"600","ext":"1001"},{"key":"spenddiamond","val":"5","ext":"hp"}]})");
    EXPECT_EQ(Logged("Already initialized, skip."), 1);
}

} // namespace
} // namespace Veltra::Service
