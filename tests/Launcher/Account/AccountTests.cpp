#include "Support/ScriptedLaunchTest.h"

namespace Veltra {
namespace {

using namespace testing;
using AccountTest = ScriptedLaunchTest;

const auto NamesThePlayer = Field(&TestRequest::Body, HasSubstr("user_id=10001"));
const auto IsGuestLogin = Field(&TestRequest::Query, Not(ContainsRegex("sid=[0-9a-z]")));
const auto IsReconnect = Field(&TestRequest::Query, ContainsRegex("sid=[0-9a-z]"));

TEST_F(AccountTest, LoggingOutReportsThePlayerAndLaunchesAgain)
{
    const TestBackend backend;
    const std::string log =
        Play(backend, "tap BtnLogout\nwait-log 开始执行游戏重启流程\n" + UntilSignedIn + "tap BtnDelete");
    EXPECT_THAT(log,
                Not(AnyOf(HasSubstr("[Error]"), HasSubstr(backend.Settings().at("VELTRA_SIGNING_SECRET").value()))));
    EXPECT_THAT(backend.RequestsWith("datalog/logout"), ElementsAre(NamesThePlayer));
    EXPECT_THAT(backend.RequestsWith(LoginRoute), ElementsAre(IsGuestLogin, IsGuestLogin));
    EXPECT_THAT(backend.RequestsWith(AppInfoRoute), SizeIs(2));
}

TEST_F(AccountTest, TheLanguageOutlastsADeletionAndThePlayerDoesNot)
{
    const TestBackend backend;
    const std::string log = Play(backend, "tap BtnFrench\nwait-log LanguageType:French\n" + UntilSignedIn +
                                              "tap BtnDelete\ntap BtnSure\nwait-log account=10002");
    EXPECT_THAT(log, Not(HasSubstr("[Error]")));
    EXPECT_THAT(backend.RequestsWith(LoginRoute), ElementsAre(IsGuestLogin, IsReconnect, IsGuestLogin));

    EXPECT_THAT(Play(backend, "wait-log account=10002"), Not(HasSubstr("LanguageType:Chinese")));
}

TEST_F(AccountTest, AFailedSignInOffersARetryAndAForgottenLoginBecomesAGuest)
{
    TestBackend backend;
    backend.AnswerOnce(LoginRoute, TestReply::Failure(500));
    backend.AnswerOnce(LoginRoute, TestReply::Failure(500));
    EXPECT_THAT(Play(backend, "tap BtnCancel\n" + UntilSignedIn), HasSubstr("The app quit at line"));
    Play(backend, "tap BtnRetry\n" + UntilSignedIn);

    const TestBackend restarted;
    Play(restarted, UntilSignedIn);
    EXPECT_THAT(restarted.RequestsWith(LoginRoute), ElementsAre(IsReconnect, IsGuestLogin));
}

TEST_F(AccountTest, EachPauseIsReported)
{
    const TestBackend backend;
    const std::string pauseAndResume =
        "pause\nwait-log handleOnHide\nwait-log Response data\nresume\nwait-log handleOnShow\n";
    Play(backend, UntilSignedIn + pauseAndResume + pauseAndResume + "tap BtnDelete");
    EXPECT_THAT(backend.RequestsWith("datalog/logout"), ElementsAre(NamesThePlayer, NamesThePlayer));
}

} // namespace
} // namespace Veltra
