#include "Core/Http/Facade/HttpFacade.h"
#include "Core/Http/Facade/SignUtility.h"
#include "Support/HttpAnswers.h"

#include <gmock/gmock.h>

namespace Veltra::Core {
namespace {

using testing::StartsWith;

struct Prize {
    int32_t coins = 0;
    VELTRA_FIELDS(Prize, (), coins)

    std::string ToString() const { return Format("{0} coins", coins); }
};

struct PrizeRequest : BaseRequestProtocol {
    std::string Route = "/prize";
    std::string BaseUrl;
    int32_t Attempts = 0;
    int32_t Timeout = 0;
    HttpParameters Parameters;

    std::string GetRouteUri() const override { return Route; }
    std::string GetBaseUrl() const override { return BaseUrl; }
    int32_t RetryCount() const override { return Attempts; }
    int32_t TimeoutSeconds() const override { return Timeout; }
    bool UseSign() const override { return true; }
    HttpParameters ToQueryParameters() const override { return Parameters; }
};

struct HttpFacadeTest : EngineTest {
    TestServer server;
    HttpAnswers answers;
    std::shared_ptr<PrizeRequest> request = std::make_shared<PrizeRequest>();

    HttpFacadeTest() { HttpFacade::Init({.BaseUrl = server.Url()}); }

    template <class TData = Prize>
    std::string Ask()
    {
        HttpFacade::SendRequest<TData>(request, {}, answers.Success(), answers.Failure());
        return answers.Next();
    }
};

// The digests are sha1sum's.
TEST(SignUtility, SignsSortedPairsAndTheSecret)
{
    const struct {
        HttpParameters parameters;
        const char* signedText;
        const char* digest;
    } cases[] = {
        {{}, "&k", "1ce60d0537a9fa6ce1a50aa1fad3ef34f65b8f0e"},
        {{{"10", 1}, {"9", 2}, {"a", "中"}, {"B", true}, {"1,000", 3}, {"9.0", 4}, {"nan", 5}, {"-1e1", 6}},
         "B=True&a=中&nan=5&-1e1=6&9=2&9.0=4&10=1&1,000=3&k",
         "b8c2f74b836744ecf4f6532ad4fa960da55cd4a1"},
        {{{"！", 1}, {"😀", 2}}, "😀=2&！=1&k", "365f9e1635eef84eaafb6278cddffcf4c51b737a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SignUtility::CreateSign(c.parameters, "k"), c.digest) << c.signedText;
}

TEST_F(HttpFacadeTest, TheSignatureTakesThePlaceOfAnEmptySignEntry)
{
    request->Parameters = {{"openid", "o1"}, {"user_level", 1}, {"game_id", 7}, {"sign", nullptr}, {"ad_id", ""}};
    Ask();
    EXPECT_EQ(server.LastRequest().Body, "openid=o1&user_level=1&game_id=7&sign=&ad_id=");

    request->SetSignSecretKey("k");
    Ask();
    EXPECT_EQ(server.LastRequest().Body,
              "openid=o1&user_level=1&game_id=7&sign=4aab0c09d4a500d64c3bd7dc7ec4540a5ce95799&ad_id=");
}

TEST_F(HttpFacadeTest, UnwrapsEnvelopesAndQuotesNoResponse)
{
    const std::string noData = R"({"status":true,"result":{"code":0}})";
    const struct {
        TestReply reply;
        std::string asRecord;
        std::string asText;
    } cases[] = {
        {Envelope(R"({"coins":3,"sid":"hush"})"), "ok:3 coins", "-100:"},
        {Envelope(R"("hush")"), "-100:", "ok:hush"},
        {TestReply::Ok(noData), "ok:", "ok:" + noData},
        {TestReply::Ok(R"({"status":true,"result":{"code":5}})"), "5:Unknown error", "5:Unknown error"},
        {TestReply::Ok(R"({"status":false,"result":{"code":0,"msg":"m"}})"), "0:m", "0:m"},
        {TestReply::Ok(R"({"status":false})"), "-100:Unknown error", "-100:Unknown error"},
        {TestReply::Ok(""), "-3:response_data_empty", "ok:"},
        {TestReply::Ok("null"), "-4:response_parse_failed", "ok:null"},
        {TestReply::Ok("<html>hush</html>"), "-100:", "-100:"},
        {TestReply::Ok(R"({"status":true,"result":{"data":"hush)"), "-100:", "-100:"},
        {TestReply::Cut(noData), "200:", "200:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.Body);
        server.Answer("/prize", c.reply);
        const std::string asRecord = Ask();
        EXPECT_THAT(asRecord, StartsWith(c.asRecord));
        EXPECT_THAT(asRecord, testing::Not(testing::HasSubstr("hush")));
        EXPECT_THAT(Ask<std::string>(), StartsWith(c.asText));
    }
    EXPECT_EQ(Logged("hush"), 0);

    server.Answer("/prize", Envelope("[1]"));
    EXPECT_EQ(Ask<JsonValue>(), "ok:[1]");
    server.Answer("/prize", TestReply::Ok(noData));
    EXPECT_THAT(Ask<JsonValue>(), StartsWith(R"(ok:{"status":true,)"));
}

TEST_F(HttpFacadeTest, RetriesOnlyBusyServersUpToTheLimit)
{
    const auto status = [](int code) { return TestReply::Failure(code); };
    const struct {
        int32_t attempts;
        std::vector<TestReply> replies;
        const char* answer;
    } cases[] = {
        {3, {status(503), status(429), Envelope("{}")}, "ok:0 coins"},
        {2, {status(408), status(500)}, "500:"},
        {0, {status(503)}, "503:"},
        {3, {status(404)}, "404:"},
        {3, {RefusalEnvelope(500)}, "500:no"},
        {3, {TestReply::Stall()}, "0:Operation timed out"},
    };
    request->Timeout = 1;
    for (const auto& c : cases) {
        server.ForgetRequests();
        for (const TestReply& reply : c.replies)
            server.AnswerOnce("/prize", reply);
        request->Attempts = c.attempts;
        EXPECT_THAT(Ask(), StartsWith(c.answer));
        EXPECT_EQ(server.Requests().size(), c.replies.size()) << c.answer;
    }
    EXPECT_EQ(Logged("请求失败，正在重试 (2/3): HTTP status 429", LogLevel::Warning), 1);
}

TEST_F(HttpFacadeTest, BuildsTheUrlOrSaysWhatIsMissing)
{
    request->BaseUrl = server.Url("/v1//");
    Ask();
    EXPECT_EQ(server.LastRequest().Path, "/v1/prize");
    request->Route = server.Url("/absolute");
    Ask();
    EXPECT_EQ(server.LastRequest().Path, "/absolute");

    HttpFacade::Init();
    request = std::make_shared<PrizeRequest>();
    EXPECT_THAT(Ask(), StartsWith("0:"));
    EXPECT_EQ(Logged("BaseUrl is empty for route: /prize"), 1);
    request->Route = "";
    EXPECT_EQ(Ask(), "-2:route_empty");
    EXPECT_EQ(Logged("request type: PrizeRequest"), 1);
    request = nullptr;
    EXPECT_EQ(Ask(), "-1:request_null");
}

TEST_F(HttpFacadeTest, AThrowingSuccessCallbackIsReportedAsAFailure)
{
    server.Answer("/prize", Envelope("{}"));
    HttpFacade::SendRequest<Prize>(
        request, {}, [](const std::optional<Prize>&) { throw Error("boom"); }, answers.Failure());
    EXPECT_EQ(answers.Next(), "-100:boom");
}

} // namespace
} // namespace Veltra::Core
