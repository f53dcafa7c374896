/*
 * Drives the gateway client against a local server and compares the request it sends with one line
 * of text. Each test prepares the server's answer, sends a request with callbacks and waits for
 * one of them before it reads what the server received. The login id set on the gateway travels in
 * a header of later requests.
 */
#include "Service/Gateway/GatewayService.h"
#include "Support/HttpAnswers.h"

#include <gmock/gmock.h>

namespace Veltra::Service {
namespace {

struct GatewayServiceTest : EngineTest {
    TestServer server;
    HttpAnswers answers;
    GatewayService& gateway = GatewayService::I();

    // The address ends in a slash, yet the expected paths begin with just one, so joining the two
    // must not double it.
    GatewayServiceTest() { gateway.Initialize(server.Url("/")); }

    // Describes the last request, so call it only after the callback has come. The question mark
    // is printed even when the query is empty.
    std::string Wire() const
    {
        const TestRequest got = server.LastRequest();
        EXPECT_EQ(got.Header("Content-Type"), "application/json");
        return Format("{0} {1}?{2} sid={3} {4}", got.Method, got.Path, got.Query, got.Header("X-Sid"), got.Body);
    }
};

TEST_F(GatewayServiceTest, AppInfoSetsTheFlagsOnlyWhenItHasData)
{
    GatewayGetAppInfoRequest request;
    request.DeviceId = "d 1";
    request.AppVersion = "1.2.0";
    request.IssueChannel = "tap_android_cn";

    server.AnswerOnce("/api/get-app-info", Envelope("null"));
    gateway.SendGetAppInfo(request, answers.Success(), answers.Failure());
    // An answer without data counts as a failure and leaves the app info marked as not ready.
    EXPECT_THAT(answers.Next(), testing::StartsWith("-100:"));
    EXPECT_FALSE(gateway.IsAppInfoReady());
    EXPECT_EQ(Wire(), "GET /api/get-app-info?device_id=d+1&app_version=1.2.0&issue_channel=tap_android_cn sid= ");

    server.AnswerOnce("/api/get-app-info",
                      Envelope(R"({"in_review":true,"app_update":null,"res_update":{"patch_version":"p7"},"new":1})"));
    std::optional<GatewayGetAppInfoResponse> info;
    // The flags are checked inside the callback, so the gateway has to set them before it tells
    // the caller.
    const auto onInfo = [&](const GatewayGetAppInfoResponse& answer) {
        EXPECT_TRUE(gateway.IsReview() && gateway.IsAppInfoReady());
        info = answer;
    };
    gateway.SendGetAppInfo(request, onInfo, {});
    StepUntil([&] { return info.has_value(); });
    // A null app_update and an absent patch both read as empty.
    EXPECT_FALSE(info->app_update || info->patch);
    EXPECT_EQ(info->res_update.value().patch_version, "p7");
}

TEST_F(GatewayServiceTest, PostsCarryTheLoginId)
{
    gateway.SetSid("s1");
    server.Answer("/api/account/delete", Envelope(R"("gone")"));
    gateway.SendAccountDelete({}, answers.Success(), answers.Failure());
    EXPECT_EQ(answers.Next(), "ok:gone");
    EXPECT_EQ(Wire(), "POST /api/account/delete? sid=s1 ");

    server.Answer("/api/pay/apple/verify", Envelope(R"({"order_id":7,"success":true})"));
    // Passes just the order id to the recorder, so 7 in the answer is heard as "ok:7". An answer
    // without data would make value() throw.
    const auto onVerified = [heard = answers.Success()](const std::optional<GatewayIosPayVerifyResponse>& answer) {
        heard(answer.value().order_id);
    };
    gateway.SendIosPayVerifyPay(GatewayIosPayVerifyRequest(R"({"receipt":"r"})"), onVerified, answers.Failure());
    EXPECT_EQ(answers.Next(), "ok:7");
    EXPECT_EQ(Wire(), R"(POST /api/pay/apple/verify? sid=s1 {"receipt":"r"})");
}

TEST(GatewaySession, ItsLogLineLeavesOutTheLoginId)
{
    // The sid has a value here, and the comparison of the whole line shows that neither its name
    // nor its value is printed. Fields left unset appear as zero, empty or False.
    const GatewaySession session{
        .sts = 1, .server_url = "u", .sid = "hush", .player_id = 7, .is_new = true, .canplay_end_at = 9};
    EXPECT_EQ(session.ToString(),
              "server_url=u, sts=1, rfm_tier=0, rfm_time=0, open_id=, player_id=7, need_guide=False, reg_time=0, env=, "
              "is_new=True, is_audit=False, is_reactive=False, channel_uid=, is_auth=False, canplay=False, "
              "login_platform=, close_wechat_pay=False, canplay_end_at=9 ");
}

} // namespace
} // namespace Veltra::Service
