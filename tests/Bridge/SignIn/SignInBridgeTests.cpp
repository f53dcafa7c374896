/*
 * Plays the native side of two sign-in bridges and checks what reaches their callers. For AliAuth
 * a FakePlugin records the outgoing calls, while Answer sends JSON back by method name; a call is
 * therefore started first, answered second and awaited last. The Apple bridge gets its answers as
 * plain messages and reports through two static callbacks. Log counts matter as much as results,
 * because tokens must stay out of the log.
 */
#include "Bridge/SignIn/AliAuthSDKBridge.h"
#include "Bridge/SignIn/AppleSignInSystem.h"
#include "Support/EngineTest.h"
#include "Support/FakePlugin.h"

#include <gmock/gmock.h>

namespace Veltra::Bridge {
namespace {

using Ali = AliAuthSDKBridge;
using testing::ElementsAre;

struct AliAuthTest : EngineTest {
    std::shared_ptr<FakePlugin> plugin = std::make_shared<FakePlugin>();

    AliAuthTest() { Native::RegisterPlugin("com.corvena.aliauth.AliAuth", plugin); }

    static void Answer(const char* method, const char* json) { Native::SendMessage("AliAuthSDKBridge", method, json); }

    static Ali::Result InitWith(const char* json)
    {
        const Task<Ali::Result> init = Ali::Init("key");
        Answer("handleAliInitResult", json);
        return Await(init);
    }
};

TEST_F(AliAuthTest, InitMayBeTriedUntilItSucceeds)
{
    // None of these reaches the plugin: both login calls need a finished Init, and a blank key is
    // refused before the native call.
    EXPECT_EQ(Await(Ali::Login(true)).msg, "AliAuth未初始化");
    EXPECT_EQ(Await(Ali::AccelerateLoginPage()).msg, "AliAuth未初始化");
    EXPECT_EQ(Await(Ali::Init(" ")).msg, "accessKey为空");
    EXPECT_TRUE(plugin->Calls.empty());

    Native::RegisterPlugin(Ali::AndroidNativeClass, nullptr);
    EXPECT_FALSE(Await(Ali::Init("key")).succ);
    Native::RegisterPlugin(Ali::AndroidNativeClass, plugin);
    EXPECT_EQ(InitWith(R"({"code":"600017","msg":"bad key"})").GetCode(), 600017);
    EXPECT_EQ(Logged("[AliAuth] 初始化失败: 600017: bad key", LogLevel::Error), 1);
    EXPECT_FALSE(Ali::IsInited());

    EXPECT_TRUE(InitWith(R"({"succ":true})").succ);
    // An empty key is accepted once Init has succeeded, because that state is answered first. The
    // plugin thus sees two calls, the refused key and the success.
    EXPECT_TRUE(Ali::Init("").Result().succ);
    const char* call = "Init(key, AliAuthSDKBridge, handleAliInitResult)";
    EXPECT_THAT(plugin->Calls, ElementsAre(call, call));
}

TEST_F(AliAuthTest, EachCallWaitsAloneForItsOwnFirstAnswer)
{
    InitWith(R"({"succ":true})");
    // Nobody waits for this answer, so it must not be handed to the later login.
    Answer("handleAliAuthLoginResult", R"({"succ":true,"token":"unasked"})");
    Step();
    plugin->Calls.clear();

    const Task<Ali::Result> neverAnswered = Ali::AccelerateLoginPage();
    const Task<Ali::Result> login = Ali::Login(true);
    // Time alone ends neither call, so repeating either one is still refused, and without reaching
    // the plugin.
    RunFor(120);
    EXPECT_EQ(Ali::AccelerateLoginPage().Result().msg, "正在预取号过程中，不能再次调用");
    EXPECT_EQ(Ali::Login(false).Result().msg, "正在登录授权过程中，不能再次调用");

    Answer("handleAliAuthLoginResult", R"({"succ":true,"token":"first"})");
    Answer("handleAliAuthLoginResult", R"({"succ":true,"token":"second"})");
    EXPECT_EQ(Await(login).token, "first");
    EXPECT_FALSE(neverAnswered.IsDone());
    EXPECT_THAT(plugin->Calls, ElementsAre("AccelerateLoginPage(handleAliAccelerateLoginPageResult)",
                                           "Login(handleAliAuthLoginResult, 1)"));
}

TEST_F(AliAuthTest, AFailedLoginIsLoggedUnlessThePlayerChoseIt)
{
    InitWith(R"({"succ":true})");
    plugin->MissingMethod = "Login";
    EXPECT_EQ(Await(Ali::Login(false)).msg, "no such method");
    plugin->MissingMethod = "";

    // An answer with is_cancel or is_change logs no error, a plain failure logs one line, and text
    // that cannot be read as a result logs two, without quoting the answer.
    const struct {
        const char* answer;
        int errorLines;
    } cases[] = {{R"({"is_cancel":true})", 0},
                 {R"({"is_change":true})", 0},
                 {R"({"msg":"no signal"})", 1},
                 {R"({"succ":true,"token":"hush)", 2},
                 {R"({"succ":true,"is_cancel":"hush"})", 2},
                 {"", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const Task<Ali::Result> login = Ali::Login(false);
        Answer("handleAliAuthLoginResult", c.answer);
        EXPECT_FALSE(Await(login).succ);
        EXPECT_EQ(Logged("hush"), 0);
        EXPECT_EQ(TakeLogged("[AliAuth]", LogLevel::Error), c.errorLines);
    }
}

using AppleSignInTest = EngineTest;

TEST_F(AppleSignInTest, NativeAnswersReachTheCallbacksAndTheTokenStaysOutOfTheLog)
{
    std::vector<std::string> heard;
    AppleSignInSystem::I().Login();
    AppleSignInSystem::OnSignInSuccess() = [&](const std::string& token) { heard.push_back("ok:" + token); };
    AppleSignInSystem::OnSignInFailure() = [&](const std::string& error) { heard.push_back("failed:" + error); };

    Native::SendMessage("AppleSignInSystem", "OnAppleSignInSuccess", "hush");
    Native::SendMessage("AppleSignInSystem", "OnAppleSignInFailed", "1001");
    Step();
    EXPECT_THAT(heard, ElementsAre("ok:hush", "failed:1001"));
    // The log carries the length of the token, 4 for hush, in place of its text.
    EXPECT_EQ(Logged("Apple Sign-In Success: 4"), 1);
    EXPECT_EQ(Logged("hush"), 0);
}

} // namespace
} // namespace Veltra::Bridge
