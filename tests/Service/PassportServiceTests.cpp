/*
 * Checks the account calls of the passport client, whose tasks are awaited against a local server.
 * One test pins the path, token header and JSON body of the calls it makes. The other feeds a
 * login answers that are refused, broken or incomplete, and expects a status and message in the
 * response while the log stays free of the answer's content.
 */
#include "Engine/Base/Format.h"
#include "Service/Passport/PassportService.h"
#include "Support/EngineTest.h"
#include "Support/SettingOverride.h"
#include "Support/TestServer.h"

namespace Veltra::Service {
namespace {

struct PassportServiceTest : EngineTest {
    TestServer server;
    // Must stay below the server, because members are initialised in order and this one needs the
    // server's address. It is also destroyed first.
    SettingOverride address{"VELTRA_PASSPORT_URL", server.Url()};

    void AnswerAll(const TestReply& reply)
    {
        // The reply is captured by value, since the server calls the lambda after this method has
        // returned.
        server.AnswerOthers([reply](const TestRequest&) { return reply; });
    }

    // Awaits the call first, as the request is certain to have arrived only then. A token header
    // that was not sent reads as "(absent)", which tells it apart from an empty one.
    template <class T>
    std::string WireOf(const Task<T>& call)
    {
        EXPECT_TRUE(Await(call).isSuccess());
        const TestRequest got = server.LastRequest();
        EXPECT_EQ(got.Method + ' ' + got.Header("Content-Type"), "POST application/json");
        return Format("{0} {1} {2}", got.Path, got.Header("token"), got.Body);
    }
};

TEST_F(PassportServiceTest, EachOperationSendsItsBody)
{
    AnswerAll(TestReply::Ok(R"({"status":0,"data":{"token":"t","user":{"nickname":"Ann","nppa_state":2}}})"));
    EXPECT_EQ(WireOf(PassportService::LoginByAliyunDypns("a")),
              R"(/user/v1/auth/official/loginByAliyunDypns (absent) {"access_token":"a"})");
    EXPECT_EQ(WireOf(PassportService::BindIDCard("t", "110", "张三", "zh-CN")),
              R"(/user/v1/auth/bindIDcard t {"id_card":"110","real_name":"张三","localization":"zh-CN"})");
    EXPECT_EQ(WireOf(PassportService::LoginByPassword("138", "p\"w")),
              R"(/user/v1/auth/official/loginByPassword (absent) {"mobile_phone":"138","password":"p\"w"})");
    EXPECT_EQ(WireOf(PassportService::ResetPassword("138", "1", "n")),
              R"(/user/v1/auth/official/resetPassword (absent) {"mobile_phone":"138","code":"1","password_new":"n"})");
    // A missing phone number is sent as null and not left out of the body.
    EXPECT_EQ(WireOf(PassportService::LoginByCode(std::nullopt, "1")),
              R"(/user/v1/auth/official/loginByCode (absent) {"mobile_phone":null,"code":"1"})");
    EXPECT_EQ(WireOf(PassportService::SendCode("138", "login")),
              R"(/user/v1/auth/official/code (absent) {"mobile_phone":"138","usage":"login","lang":"zh-CN"})");

    // The task is kept so that its result can be read after the wait. The empty token still sends
    // its header, hence the two spaces in the expected text.
    const Task<ProfileResponse> renaming = PassportService::SetNickname("", "Ann", "");
    EXPECT_EQ(WireOf(renaming), R"(/user/v1/profile/nickname/set  {"nickname":"Ann","avatar":""})");
    EXPECT_EQ(renaming.Result().data.user.value().nppa_state, eNPPAState::NPPA_Check_Pending);
}

TEST_F(PassportServiceTest, NoBadAnswerPassesForALoginOrReachesTheLog)
{
    // A refusal keeps the server's own status and message, and an HTTP error gives its HTTP code.
    // Anything else without a readable status, or with status 0 but no usable data, becomes -4.
    // The word "hush" marks content that must not be logged.
    const struct {
        TestReply reply;
        int64_t status;
        const char* message;
    } cases[] = {
        {TestReply::Ok(R"({"status":10010,"message":"wrong","data":null})"), 10010, "wrong"},
        {TestReply::Failure(503), 503, "HTTP status 503"},
        {TestReply::Ok(""), -4, "parse_failed"},
        {TestReply::Ok("<html>hush"), -4, "parse_failed"},
        {TestReply::Ok(R"({"status":0,"data":{"token":"hush)"), -4, "parse_failed"},
        {TestReply::Ok(R"({"data":{"token":"hush"}})"), -4, "parse_failed"},
        {TestReply::Ok(R"({"status":null,"data":{"token":"hush"}})"), -4, "parse_failed"},
        {TestReply::Ok(R"({"status":0,"data":"hush"})"), -4, "parse_failed"},
        {TestReply::Ok(R"({"status":0})"), -4, "parse_failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.Body);
        AnswerAll(c.reply);
        const AuthResponse response = Await(PassportService::LoginByCode("138", "1"));
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.message, c.message);
        EXPECT_EQ(Logged("hush"), 0);
        // Only the rows that end in -4 write a parse error, and each writes it once.
        EXPECT_EQ(TakeLogged("[Passport] parse failed: ", LogLevel::Error), c.status == -4 ? 1 : 0);
    }

    // A dropped connection has no HTTP status to pass on, so it is reported as -100.
    AnswerAll(TestReply::Reset());
    EXPECT_EQ(Await(PassportService::SendCode("138", "login")).status, -100);
}

} // namespace
} // namespace Veltra::Service
