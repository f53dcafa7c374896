/*
 * Takes one player through the life of an account against a development server that runs inside
 * the test: text message, real name, password, gateway login, reconnection after a restart, and
 * deletion. The steps build on each other, as the gateway login needs the passport result and the
 * reconnection needs the saved session. The server writes its request lines into the same log as
 * the app, and at the end that log is searched for every secret used on the way.
 */
#include "Ability/Account/AccountSystem.h"
#include "DevServer/DevServer.h"
#include "Service/Gateway/GatewayService.h"
#include "Service/Passport/PassportService.h"
#include "Support/HttpAnswers.h"
#include "Support/LogServerProviders.h"
#include "Support/SettingOverride.h"

namespace Veltra::Ability::Account {
namespace {

using namespace Service;

const std::string Phone = "13912345678";
// The secrets below are looked for in the log as plain text, so each must be distinctive enough
// not to turn up there by chance.
const std::string SmsCode = "sms-7391";
const std::string Password = "correct-horse";
const std::string IdNumber = "110101199003070011";
const std::string SigningSecret = "signing-secret";

struct AccountJourney : EngineTest {
    // Declared before the setting that reads its address, since members are initialised in this
    // order. They are destroyed in reverse, so the setting goes before the server does.
    Dev::DevServer server{{.SigningSecret = SigningSecret, .SmsCode = SmsCode, .OnRequestLine = &Log::Info}};
    SettingOverride passport{"VELTRA_PASSPORT_URL", server.Url()};
    HttpAnswers answers;

    // Sets the services up as a start of the app would, and is called again after a restart. The
    // server is a member of the fixture and keeps its accounts meanwhile.
    AccountSystem& StartApp()
    {
        const LogServerProviders providers{server.LogUrl(), SigningSecret};
        providers.InitStatistics();
        providers.InitBehavior();
        GatewayService::I().Initialize(server.Url());
        AccountSystem::I().Init({.GameBaseUrl = server.Url()});
        return AccountSystem::I();
    }
};

TEST_F(AccountJourney, FromTextMessageToDeletionWithNoSecretInAnyLog)
{
    AccountSystem& firstRun = StartApp();
    ASSERT_TRUE(Await(firstRun.AuthOfficialSendSmsCode(Phone)).isSuccess());
    // A wrong code is refused but does not use up the right one, which works on the next line.
    EXPECT_FALSE(Await(firstRun.AuthOfficialBySMS(Phone, "000000")).IsOk);
    const AuthResult auth = Await(firstRun.AuthOfficialBySMS(Phone, SmsCode));
    ASSERT_TRUE(auth.IsOk) << auth.Msg;
    EXPECT_TRUE(Await(firstRun.ReqSetRealnameToPassport("张三", IdNumber)).IsOk);
    EXPECT_EQ(firstRun.PassportUser().value().nppa_state, eNPPAState::NPPA_Check_Success);
    Await(PassportService::SendCode(Phone, "reset"));
    EXPECT_TRUE(Await(PassportService::ResetPassword(Phone, SmsCode, Password)).isSuccess());
    EXPECT_TRUE(Await(PassportService::LoginByPassword(Phone, Password)).isSuccess());

    const LoginResult login = Await(firstRun.LoginGateway(GatewayLoginExtensions::ToLoginRequest(auth.Value)));
    ASSERT_TRUE(login.IsOk) << login.Msg;
    EXPECT_TRUE(login.Value.is_new);
    StatisticsService::I().SendRegister(answers.Success(), answers.Failure());
    EXPECT_EQ(answers.Next(), "ok:StatResponseProtocolRegister");
    // Nothing is awaited here: the restart follows directly, and it is the second run that
    // flushes.
    BehaviorService::I().ReportLogin();

    Restart();
    AccountSystem& account = StartApp();
    const auto saved = account.LoadSavedGatewaySession();
    const LoginResult reconnected = Await(account.AutoReconnectGateway(saved));
    ASSERT_TRUE(reconnected.IsOk) << reconnected.Msg;
    // The same player id shows that the old account was resumed and no new one created.
    EXPECT_EQ(reconnected.Value.player_id, login.Value.player_id);
    BehaviorService::I().Flush([heard = answers.Success()] { heard("flushed"); }, answers.Failure());
    EXPECT_EQ(answers.Next(), "ok:flushed");

    // One digit too many, 19 instead of 18, has to be refused before the correct number is
    // accepted.
    EXPECT_FALSE(Await(account.ReqSetRealNameToGateway("张三", IdNumber + "0")).IsOk);
    EXPECT_TRUE(Await(account.ReqSetRealNameToGateway("张三", IdNumber)).IsOk);
    EXPECT_EQ(account.Session().value().age_grp, FcmAgeGroup::Adult);

    GatewayService::I().SendAccountDelete({}, answers.Success(), answers.Failure());
    EXPECT_EQ(answers.Next(), "ok:deleted");
    // The copy in saved was taken before the deletion, so it can still be sent, and the server
    // must reject it. The stored session must be gone as well.
    EXPECT_EQ(Await(account.AutoReconnectGateway(saved)).Code, AccountSystem::SESSION_INVALID);
    EXPECT_FALSE(account.LoadSavedGatewaySession());

    // Shows that the server's lines do reach the log; otherwise finding no secrets in it would
    // prove nothing.
    EXPECT_EQ(Logged("POST /user/v1/auth/official/loginByCode 200"), 2)
        << "the server's lines of both runs are in the log";
    for (const std::string& secret : {login.Value.sid, auth.Value.Token, SmsCode, Password, IdNumber, SigningSecret})
        EXPECT_EQ(Logged(secret), 0) << secret;
    // Closes the kept connections, which the server would wait for.
    Restart();
}

} // namespace
} // namespace Veltra::Ability::Account
