/*
 * Drives the account system against a scripted HTTP server and checks what it sends, what it keeps
 * and how sign-in platforms answer. The fixture points the passport setting, the game base URL and
 * the gateway client at that server, and tests that need a login go through SignIn. A gateway
 * session travels from the reply into memory, into local storage and into the X-Sid header, so the
 * tests compare several of these places after a change. The last platform credential is a separate
 * state that failures must not disturb. Several tests start a request, change the state, and then
 * let the late answer arrive.
 */
#include "Ability/Account/AccountSystem.h"
#include "Ability/Account/PlatformAuth.h"
#include "Bridge/Analytics/AnalyticsSDKSystem.h"
#include "Bridge/SignIn/AppleSignInSystem.h"
#include "Core/LocalStorage/LocalStorageSystem.h"
#include "Service/Gateway/GatewayService.h"
#include "Support/FakePlugin.h"
#include "Support/HttpAnswers.h"
#include "Support/LogServerProviders.h"
#include "Support/SettingOverride.h"

#include <gmock/gmock.h>

namespace Veltra::Ability::Account {
namespace {

using namespace Service;
using Core::LocalStorageSystem;

struct AccountSystemTest : EngineTest {
    static constexpr const char* RealNameRoute = "/api/real-name-auth";

    // Members are built in this order and destroyed in reverse, so the server must come first: the
    // override below and the constructor both read its URL.
    TestServer server;
    SettingOverride passport{"VELTRA_PASSPORT_URL", server.Url()};
    AccountSystem& account = AccountSystem::I();

    AccountSystemTest()
    {
        account.Init({.AppVersion = "1.0",
                      .GameVersion = "2.0",
                      .GameBaseUrl = server.Url(),
                      .IssueChannel = IssueChannel::tap_android_cn});
        GatewayService::I().Initialize(server.Url());
    }

    // Queues one reply for the login route, logs in and waits for the result. The token "t+1"
    // holds a plus sign so that a test can see it escaped in the query.
    LoginResult LoginAnswered(const TestReply& reply)
    {
        server.AnswerOnce("/api/sdk-login", reply);
        return Await(account.LoginGateway(GatewayLoginExtensions::ToLoginRequest({AccountPlatform::official, "t+1"})));
    }

    // Returns void because ASSERT_TRUE leaves the function with a plain return. A failed assertion
    // therefore ends this helper but not the test that called it.
    void SignIn(const std::string& platform = "official")
    {
        const std::string session =
            R"({"sid":"s1","open_id":"o1","player_id":42,"login_platform":")" + platform + "\"}";
        ASSERT_TRUE(LoginAnswered(Envelope(session)).IsOk);
    }

    // The fallback text tells a key that was never written from one holding empty text, which is
    // what a sign-out leaves behind.
    static std::string Stored() { return LocalStorageSystem::GetString("Gateway_Session_v1", "(absent)"); }

    /// The login id that the gateway client sends right now.
    std::string SidOnTheWire()
    {
        // The account deletion serves just as a request whose header can be read. It goes through
        // the gateway client directly, so it shows the id that client holds, independently of the
        // account system's session.
        HttpAnswers answers;
        GatewayService::I().SendAccountDelete({}, answers.Success(), answers.Failure());
        answers.Next();
        return server.LastRequest().Header("X-Sid");
    }
};

TEST_F(AccountSystemTest, ALoginIsSentSavedAndReconnectedFrom)
{
    LogServerProviders().InitStatistics();
    // The token and the login id are the two parts that vary: a first login sends a token and an
    // empty sid, a reconnect sends the reverse.
    const auto queryWith = [](const char* token, const char* sid) {
        return Format(
            "sdk_channel=official&platform_token={0}&review_pwd=&review_username=&app_version=1.0&game_version=2.0"
            "&inviter_id=0&channel_id=21&tct_id=0&ad_id=0&ad_pf=0&sid={1}&scene=&device_id={2}&client_type="
            "&issue_channel=tap_android_cn",
            token, sid, Bridge::AnalyticsSDKSystem::I().DeviceID());
    };
    SignIn();
    // The plus sign of "t+1" must arrive as %2B, since a bare plus in a query is commonly read as
    // a space.
    EXPECT_EQ(server.LastRequest().Query, queryWith("t%2B1", ""));
    EXPECT_EQ(server.LastRequest().Header("X-Sid"), "");
    // The reply carried four fields. The saved text holds the whole record, with zeros, false and
    // empty texts for the rest, so a new, renamed or reordered field changes this expectation.
    EXPECT_EQ(Stored(),
              R"({"sts":0,"server_url":"","sid":"s1","open_id":"o1","player_id":42,"user_level":0,)"
              R"("need_guide":false,"reg_time":0,"env":"","is_new":false,"is_audit":false,"is_reactive":false,)"
              R"("channel_uid":"","is_auth":false,"rfm_tier":0,"rfm_time":0,"age_grp":0,"canplay":false,)"
              R"("canplay_end_at":0,"login_platform":"official","close_wechat_pay":false})");
    EXPECT_EQ(Bridge::AnalyticsSDKSystem::I().AccountId(), "42");
    EXPECT_EQ(SidOnTheWire(), "s1");

    // Reconnects from what storage holds, not from the session in memory. The sid then appears
    // both in the query and in the header, while the platform token stays empty.
    Await(account.AutoReconnectGateway(account.LoadSavedGatewaySession()));
    EXPECT_EQ(server.LastRequest().Query, queryWith("", "s1"));
    EXPECT_EQ(server.LastRequest().Header("X-Sid"), "s1");
    // Without a saved session the call ends with -1.
    EXPECT_EQ(Await(account.AutoReconnectGateway(std::nullopt)).Code, -1);
}

TEST_F(AccountSystemTest, OnlyAnInvalidLoginIdSignsOut)
{
    SignIn();
    const std::string saved = Stored();
    // An HTTP failure passes its status on as the code. A reply that arrives but has null or empty
    // data gives -100 instead. Neither kind may touch the session in memory or the saved text.
    EXPECT_EQ(LoginAnswered(TestReply::Failure(500)).Code, 500);
    EXPECT_EQ(LoginAnswered(Envelope("null")).Code, -100);
    EXPECT_EQ(LoginAnswered(Envelope("{}")).Code, -100);
    EXPECT_EQ(Stored(), saved);
    EXPECT_EQ(account.Session().value().sid, "s1");

    // The code 50002 ends the session in memory, in storage and in the gateway header together. If
    // one were left out, later requests or a restart would still use the refused id. The open id
    // is kept.
    EXPECT_EQ(LoginAnswered(RefusalEnvelope(50002)).Code, 50002);
    EXPECT_FALSE(account.Session());
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(SidOnTheWire(), "");
    EXPECT_EQ(account.OpenId(), "o1");
}

TEST_F(AccountSystemTest, ASavedLoginIsUsableOnlyOnPlatformsThatAllowIt)
{
    // The platform may be stored as a name or as a number in text: "1" is usable, while "77" is
    // refused with a warning. "Official" fails through its capital letter, and like an empty sid,
    // cut-off JSON or empty text it is refused without that warning.
    const struct {
        const char* stored;
        bool isUsable;
        int warnings;
    } cases[] = {
        {R"({"sid":"s","login_platform":"guest"})", true, 0},
        {R"({"sid":"s","login_platform":"1"})", true, 0},
        {R"({"sid":"s","login_platform":"wechat"})", false, 1},
        {R"({"sid":"s","login_platform":"77"})", false, 1},
        {R"({"sid":"s","login_platform":"Official"})", false, 0},
        {R"({"sid":"","login_platform":"guest"})", false, 0},
        {R"({"sid":"s","login_pl)", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        LocalStorageSystem::SetString("Gateway_Session_v1", c.stored);
        EXPECT_EQ(account.LoadSavedGatewaySession().has_value(), c.isUsable) << c.stored;
        // The count has to start afresh for each case: the two refused platforms expect one
        // warning each, and the cases after them expect none.
        EXPECT_EQ(TakeLogged("不能使用保存会话登录", LogLevel::Warning), c.warnings) << c.stored;
    }
    // Loading hands back a saved session without making it the current one.
    EXPECT_FALSE(account.Session());
}

TEST_F(AccountSystemTest, TheGatewaysRealNameAnswerChangesOnlyTheLoginThatAsked)
{
    // Without a login the call fails before anything reaches the server.
    EXPECT_EQ(Await(account.ReqSetRealNameToGateway("张", "110")).Code, -1);
    EXPECT_TRUE(server.Requests().empty());

    SignIn();
    // The single reply is used up by the first call, and the standing one serves the calls after
    // it. So the first attempt gives -100 and the second succeeds.
    server.AnswerOnce(RealNameRoute, Envelope("null"));
    server.Answer(RealNameRoute, Envelope(R"({"age_grp":3,"canplay":true,"canplay_end_at":4102444800})"));
    EXPECT_EQ(Await(account.ReqSetRealNameToGateway("张", "110")).Code, -100);
    EXPECT_TRUE(Await(account.ReqSetRealNameToGateway("张", "110")).IsOk);
    // The name is sent as its percent-encoded UTF-8 bytes, E5 BC A0.
    EXPECT_EQ(server.LastRequest().Query, "sid=s1&real_name=%E5%BC%A0&id_card_num=110");
    // This value is above 2147483647, so it would not survive a signed 32-bit integer.
    EXPECT_EQ(account.CanPlayEndAt(), 4102444800);
    // Reading the session back from storage shows that the answer was saved too, with the number 3
    // loaded as an age group.
    EXPECT_EQ(account.LoadSavedGatewaySession().value().age_grp, FcmAgeGroup::LessThen18);

    // The request is already under way when the logout happens. Its late answer must neither bring
    // the session back nor write it to storage again.
    const auto overtaken = account.ReqSetRealNameToGateway("张", "110");
    account.Logout();
    Await(overtaken);
    EXPECT_FALSE(account.Session());
    EXPECT_EQ(Stored(), "");
}

TEST_F(AccountSystemTest, ThePassportTokenOutlastsFailuresAndAnswersWithoutOne)
{
    // A real-name request needs a passport token, so before a passport sign-in it ends with -1.
    EXPECT_EQ(Await(account.ReqSetRealnameToPassport("张", "110")).Code, -1);
    server.Answer("/user/v1/auth/official/loginByAliyunDypns", TestReply::Ok(R"({"status":0,"data":{"token":"t1"}})"));
    ASSERT_TRUE(Await(account.AuthOfficialByAliDypns("one-tap")).IsOk);
    // No reply is set for the SMS route, so the server answers 404. The token t1 from the earlier
    // sign-in has to survive this failure.
    EXPECT_EQ(Await(account.AuthOfficialBySMS("138", "1")).Code, 404);

    // This answer has a user but no token. The result and the kept credential must therefore still
    // carry t1, while the user's age is taken over.
    server.Answer("/user/v1/auth/bindIDcard", TestReply::Ok(R"({"status":0,"data":{"user":{"age":30}}})"));
    EXPECT_EQ(Await(account.ReqSetRealnameToPassport("张", "110")).Value.Token, "t1");
    EXPECT_EQ(server.LastRequest().Header("token"), "t1");
    EXPECT_EQ(server.LastRequest().Body, R"({"id_card":"110","real_name":"张","localization":"zh-CN"})");
    EXPECT_EQ(account.LastAuthCredential().Token, "t1");
    EXPECT_EQ(account.PassportUser().value().age, 30);

    // The debug sign-in replaces the credential while the real-name request is still running. The
    // late answer succeeds but must not put the old credential back.
    const auto overtaken = account.ReqSetRealnameToPassport("张", "110");
    account.AuthAccountPlatform(AccountPlatform::debug).Result();
    EXPECT_TRUE(Await(overtaken).IsOk);
    EXPECT_EQ(account.LastAuthCredential().AccountPlatform, AccountPlatform::debug);
}

TEST_F(AccountSystemTest, EachPlatformAnswersAtOnceOnThisBuildAndOnlyASuccessIsKept)
{
    using enum AccountPlatform;
    // The order of the rows matters, because a failed row expects the credential kept by the row
    // before it. Debug stays through two failures, then apple_id replaces it and stays through the
    // last one.
    const struct {
        AccountPlatform platform;
        const char* failure;
        AccountPlatform kept;
    } cases[] = {{debug, "", debug},
                 {guest, "不支持的三方账户平台guest", debug},
                 {wx_minigame, "不支持的三方账户平台wx_minigame", debug},
                 {apple_id, "", apple_id},
                 {wechat, "Android WeChat SDK not integrated", apple_id}};
    for (const auto& c : cases) {
        // Result is read without running a frame, so each of these tasks must already be finished
        // when it is returned.
        EXPECT_EQ(account.AuthAccountPlatform(c.platform).Result().Msg, c.failure);
        EXPECT_EQ(account.LastAuthCredential().AccountPlatform, c.kept);
    }
    // Once the sign-in has ended, neither Apple callback may still be set.
    EXPECT_FALSE(Bridge::AppleSignInSystem::OnSignInSuccess() || Bridge::AppleSignInSystem::OnSignInFailure());

    // The same platform failed in the table above. With a source for the login code it succeeds,
    // and the code becomes the token.
    AuthWithWXMinigame::SetLoginCodeSource(
        [] { return Task<Core::Result<std::string>>::Completed(Core::Result<std::string>::Ok("c1")); });
    EXPECT_EQ(account.AuthAccountPlatform(wx_minigame).Result().Value.Token, "c1");
}

TEST_F(AccountSystemTest, ASecondWeChatSignInLeavesTheFirstAlone)
{
    // The bridge logs a warning just before it answers: the only moment at which the first is under way.
    std::string second;
    // Runs inside the first StartAuth, from its log call, and so starts the second sign-in in the
    // middle of the first. It refers to the local text above and must be removed before that goes
    // away.
    const Log::Listener intrude = [&](LogLevel, const std::string&) {
        second = AuthWithWeChat::StartAuth().Result().Msg;
    };
    Log::AddListener(intrude);
    const Task<AuthResult> first = AuthWithWeChat::StartAuth();
    Log::RemoveListener(intrude);

    EXPECT_EQ(second, "正在登录过程中，不能再次调用");
    EXPECT_EQ(first.Result().Msg, "Android WeChat SDK not integrated");
}

TEST_F(AccountSystemTest, HuaweiSignsInAndOutThroughTheActivity)
{
    const auto activity = std::make_shared<FakePlugin>();
    Native::RegisterActivity(activity);
    // The sign-in must be started before the message is sent, so that there is a pending task for
    // the answer to complete.
    const auto authAnswered = [&](const char* method, const char* text) {
        const Task<AuthResult> auth = account.AuthAccountPlatform(AccountPlatform::huawei);
        Native::SendMessage("HuaweiAndroidSDKBridge", method, text);
        return Await(auth);
    };
    // A numeric failure text becomes the result's code. Text that is not a number must still count
    // as a failure.
    EXPECT_EQ(authAnswered("onSDKLoginFailed", "2012").Code, 2012);
    EXPECT_FALSE(authAnswered("onSDKLoginFailed", "cancelled").IsOk);
    EXPECT_EQ(authAnswered("onSDKLoginSuccess", R"({"authorizationCode":"a1"})").Value.Token, "a1");

    // Logging out of a guest session must not reach the Huawei activity, so its latest call is
    // still the SignIn made above. For a huawei session the logout adds SignOut.
    SignIn("guest");
    account.Logout();
    EXPECT_EQ(activity->Calls.back(), "SignIn()");
    SignIn("huawei");
    account.Logout();
    EXPECT_EQ(activity->Calls.back(), "SignOut()");
}

} // namespace
} // namespace Veltra::Ability::Account
