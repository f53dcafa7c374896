/*
 * Pins the form bodies that the statistics service posts, including the order of their fields. A
 * test initialises the providers, sends a report with recording callbacks and reads the request
 * once a callback has come. The query of the launch, taken from the installed host, fills the
 * channel, inviter and advertisement fields. The signature and the choice of advertisement source
 * are tested without the service.
 */
#include "Bridge/Host/SimulatedHost.h"
#include "Engine/Net/WebForm.h"
#include "Service/Statistics/StatisticsDeviceInfo.h"
#include "Service/Statistics/StatisticsRequests.h"
#include "Support/HttpAnswers.h"
#include "Support/LogServerProviders.h"

#include <gmock/gmock.h>

namespace Veltra::Service {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

struct StatisticsServiceTest : EngineTest {
    TestServer server;
    HttpAnswers answers;
    LogServerProviders providers{.BaseUrl = server.Url("/v1.1/")};
    StatisticsService& statistics = StatisticsService::I();

    // Takes the next callback result before it looks at the server, because the last request could
    // otherwise still be that of an earlier report.
    std::string Wire()
    {
        answers.Next();
        const TestRequest got = server.LastRequest();
        EXPECT_EQ(got.Method + ' ' + got.Header("Content-Type"),
                  "POST application/x-www-form-urlencoded;charset=UTF-8");
        return got.Path + ' ' + got.Body;
    }
};

TEST_F(StatisticsServiceTest, EachReportSendsTheCommonFieldsAndThenItsOwn)
{
    statistics.SendActive(answers.Success(), answers.Failure());
    // A report sent before initialisation ends in the failure callback. Its result is taken here,
    // so that the first use of Wire does not mistake it for its own.
    EXPECT_EQ(answers.Next(), "-1:StatisticsService not initialized");

    providers.InitStatistics();
    const std::string device = Json::Write(StatisticsDeviceInfo::OfThisDevice());
    EXPECT_THAT(
        device,
        testing::MatchesRegex(
            R"(\{"wx_version":null,"system":".+","platform":"android","sdk":null,"model":".+","brand":".+","net_type":"wifi"\})"));
    // Every report below starts with this text, and the fields of its own kind follow after
    // weixinadinfo.
    const std::string common = " openid=o+1&unionid=&user_id=42&reg_time=99&user_level=1&game_id=7&channel_id=21&query_"
                               "channel=0&device_info=" +
                               EscapeUrl(device) +
                               "&version=&sign=&launch_key=o+1&scene=&ad_id=&ad_pf=&tct_id=0&gender=0&groups=0&user_"
                               "invite_uid=0&weixinadinfo=";
    // Both getters return "0" when there is no advertisement, although the common fields send
    // ad_id and ad_pf empty.
    EXPECT_EQ(statistics.AdId() + statistics.AdPf(), "00");

    statistics.SendRegister(answers.Success(), answers.Failure());
    EXPECT_EQ(Wire(), "/v1.1/log/reg" + common + "&chl_aid=0&chl_sid=0&chl_adbw=0&launch_query=");
    statistics.SendActive(answers.Success(), answers.Failure());
    EXPECT_EQ(Wire(), "/v1.1/log/active" + common);
    statistics.SendLogin(3, answers.Success(), answers.Failure());
    EXPECT_EQ(Wire(), "/v1.1/datalog/login" + common + "&type=3");
    statistics.SendLoadingFinish(answers.Success(), answers.Failure());
    EXPECT_EQ(Wire(), "/v1.1/log/newLoadingFinish" + common);

    statistics.SetStartTime();
    // Moves the clock on by 90 seconds from the start time, which the logout reports as 90000
    // milliseconds.
    FrameLoop::Step(90);
    statistics.SendLogout(answers.Success(), answers.Failure());
    EXPECT_EQ(Wire(), "/v1.1/datalog/logout" + common +
                          "&banner_show=0&banner_click=0&video_show=0&video_finish=0&share_num=0&time_len=90000");
}

TEST_F(StatisticsServiceTest, TheSignatureCoversAReportsOwnFieldsUnescaped)
{
    // The request is built by hand so that the input of the hash is fixed. The fields are signed
    // in order of name, with sign itself still empty and the key added at the end.
    const auto request = std::make_shared<StatisticsRequestProtocolLogin>();
    request->SetRequestParam({.base_url = server.Url(), .openid = "o 1", .device_info = R"({"brand":"米"})"});
    request->SetSignSecretKey("k");
    Core::HttpFacade::SendRequest<std::string>(request, {}, answers.Success(), answers.Failure());
    // sha1sum of: ad_id=&ad_pf=&channel_id=0&device_info={"brand":"米"}&game_id=0&gender=0&groups=0&launch_key=o 1&
    // openid=o 1&query_channel=0&reg_time=0&scene=&sign=&tct_id=0&type=2&unionid=&user_id=&user_invite_uid=0&
    // user_level=1&version=&weixinadinfo=&k
    EXPECT_THAT(Wire(), HasSubstr("&version=&sign=872e94b1d154201b35b74ab611df67927582c3bc&launch_key="));
}

TEST_F(StatisticsServiceTest, TheLaunchQueryReachesTheRegistration)
{
    const auto host = std::make_shared<Bridge::SimulatedHost>();
    // The rows cover separate rules: player_id becomes the inviter, "x" is not a number and so
    // leaves tct_id at 0, and the entry with an empty key is dropped.
    const std::pair<const char*, const char*> query[] = {{"player_id", "5"},  {"tct_id", "x"},
                                                         {"channel_id", "6"}, {"", "dropped"},
                                                         {"chl_sid", "8"},    {"weixinadinfo", "123.a b"}};
    for (const auto& [key, value] : query)
        host->AddLaunchQuery(key, value);
    // The host has to be in place before the service is initialised, so that its launch query can
    // be read.
    Bridge::PlatformHost::Install(host);
    providers.InitStatistics();

    statistics.SendRegister(answers.Success(), answers.Failure());
    // In "123.a b" the part before the dot becomes the ad_id. The launch query is joined in the
    // order of its entries and escaped as a whole.
    EXPECT_THAT(Wire(), EndsWith("&ad_id=123&ad_pf=20996&tct_id=0&gender=0&groups=0&user_invite_uid=5&weixinadinfo=123."
                                 "a+b&chl_aid=0&chl_sid=8&chl_adbw=0&launch_query=" +
                                 EscapeUrl("player_id=5&tct_id=x&channel_id=6&chl_sid=8&weixinadinfo=123.a b")));
    EXPECT_EQ(statistics.ChannelId(), 6);
}

TEST(StatisticsParam, AdInfoComesBeforeAPromotion)
{
    // The promotion stands first in the rows that have both, yet a usable weixinadinfo wins. With
    // ".abc" nothing precedes the dot, so the promotion 77 is used with its own platform number.
    // An id of 0 counts as none in either field.
    const struct {
        OrderedMap<std::string, std::string> query;
        const char* idAndPlatform;
    } cases[] = {
        {{{"promotion_id", "77"}, {"weixinadinfo", "123"}}, "123 20996"},
        {{{"promotion_id", "77"}, {"weixinadinfo", ".abc"}}, "77 20955"},
        {{{"promotion_id", "0"}, {"weixinadinfo", "0.1"}}, "0 0"},
        {{}, "0 0"},
    };
    for (const auto& c : cases) {
        StatisticsParam param;
        param.ParseLaunchQuery(c.query);
        EXPECT_EQ(param.ad_id + ' ' + param.ad_pf, c.idAndPlatform);
    }
}

} // namespace
} // namespace Veltra::Service
