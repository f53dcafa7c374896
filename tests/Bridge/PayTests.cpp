/*
 * Runs the same payment checks over four bridges, two for Alipay and two for WeChat, using a fake
 * Android plugin. A table gives each bridge's native class, expected call, error texts and time
 * limit, and the parameterised tests read it. A payment goes out as a recorded plugin call and
 * ends through a native message, a timeout or an error. Two further tests cover how an answer is
 * read and when WeChat registers itself.
 */
#include "Bridge/Pay/AlipayBridge.h"
#include "Bridge/Pay/WechatPayBridge.h"
#include "Support/EngineTest.h"
#include "Support/FakePlugin.h"

#include <gmock/gmock.h>

namespace Veltra::Bridge {

// Lets GoogleTest print a result in a failed comparison. It is found through the namespace of its
// argument, so it has to stay outside the unnamed namespace below.
void PrintTo(const AppPayResult& result, std::ostream* out)
{
    *out << Format("{0} code={1} err={2} raw={3}", result.Succ, result.Code, result.Err, result.Raw);
}

namespace {

using testing::ElementsAre;

Task<AppPayResult> payByWechat(WechatPayBridgeBase& bridge, const std::string& appId = "app")
{
    return bridge.PayAsync(appId, "partner", "prepay", "package", "nonce", "time", "sign");
}

// A row that leaves out the last field gets a null pointer there, and the tests take that to mean
// that the bridge waits without limit.
struct PayCase {
    const char* Name;
    const char* NativeClass;
    Task<AppPayResult> (*Pay)();
    const char* PayCall;
    const char* NoSdkCode;
    const char* BusyText;
    /// Null without a time limit.
    const char* TimeoutText;
};

// The last test picks the WeChat row by its index 2, so rows must not be moved without changing it
// there.
const PayCase bridges[] = {
    {"AlipayBridge", AlipayBridge::ANDROID_NATIVE_CLASS,
     [] { return AlipayBridge::Instance().PayAsync("order", true); },
     "pay(order, True, AlipayBridge, onSDKPaySuccess, onSDKPayFailed)", "no_alipay_sdk", "支付宝支付正在进行中",
     "等待支付宝支付SDK回调超时"},
    {"AndroidAlipayBridge", AlipayBridge::ANDROID_NATIVE_CLASS,
     [] { return AndroidAlipayBridge::Instance().PayAsync("order"); },
     "pay(order, AndroidAlipayBridge, onSDKPaySuccess, onSDKPayFailed)", "editor_no_alipay_sdk",
     "支付宝支付正在进行中"},
    {"WechatPayBridge", WechatPayBridge::ANDROID_NATIVE_CLASS, [] { return payByWechat(WechatPayBridge::Instance()); },
     "pay(app, partner, prepay, package, nonce, time, sign)", "no_wechat_sdk", "微信支付正在进行中",
     "等待微信支付SDK回调超时"},
    {"AndroidWechatPayBridge", WechatPayBridge::ANDROID_NATIVE_CLASS,
     [] { return payByWechat(AndroidWechatPayBridge::Instance()); },
     "pay(app, partner, prepay, package, nonce, time, sign)", "editor_no_wechat_sdk", "微信支付正在进行中"},
};

struct Pay : EngineTest {
    const std::shared_ptr<FakePlugin> plugin = std::make_shared<FakePlugin>();
};

struct EachPayBridge : Pay, testing::WithParamInterface<PayCase> {
    const PayCase& bridge = GetParam();

    // The plugin belongs to the base class and so already exists when it is registered here.
    EachPayBridge() { Native::RegisterPlugin(bridge.NativeClass, plugin); }
};

// The bridge name becomes part of the test name, so it must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EachPayBridge, testing::ValuesIn(bridges), [](const auto& info) { return info.param.Name; });

TEST_P(EachPayBridge, TheFirstAnswerWinsAndASecondPaymentDoesNotDisturb)
{
    const auto payment = bridge.Pay();
    EXPECT_EQ(plugin->Calls.back(), bridge.PayCall);
    // The second payment fails at once. The first must stay open and still take its own answer
    // below.
    EXPECT_EQ(bridge.Pay().Result(), AppPayResult::Fail("already_in_progress", bridge.BusyText));

    RunFor(20);
    Native::SendMessage(bridge.Name, "onSDKPaySuccess", R"({"code":"9000"})");
    // By now the success has settled the payment, so this failure must be ignored.
    Native::SendMessage(bridge.Name, "onSDKPayFailed", "{}");
    EXPECT_EQ(Await(payment), AppPayResult::Success("9000", R"({"code":"9000"})"));

    // Neither the second answer nor the first payment's time limit reaches the next one.
    const auto next = bridge.Pay();
    // Twice 20 seconds make 40, past the 30-second limit of the first payment, while the new one
    // has used just 20 of its own.
    RunFor(20);
    EXPECT_FALSE(next.IsDone());
}

TEST_P(EachPayBridge, SilenceEndsOnlyTheCurrentGenerationsPayment)
{
    const auto payment = bridge.Pay();
    RunFor(29.9f);
    EXPECT_FALSE(payment.IsDone());
    // The total is now 30.1 seconds. Bridges with a limit have already failed, and the success
    // sent next comes too late for them. The others still accept it, with an empty code because
    // the answer has none.
    RunFor(0.2f);
    Native::SendMessage(bridge.Name, "onSDKPaySuccess", "{}");
    Step();

    EXPECT_EQ(payment.Result(), bridge.TimeoutText ? AppPayResult::Fail("sdk_result_timeout", bridge.TimeoutText)
                                                   : AppPayResult::Success("", "{}"));
    // Whichever way the payment ended, the bridge must be free for a new one.
    EXPECT_FALSE(bridge.Pay().IsDone());
}

TEST_P(EachPayBridge, AThrowingOrMissingPluginIsAFailure)
{
    // An exception from the plugin becomes a failed result and an error line, and does not reach
    // the caller.
    plugin->MissingMethod = "pay";
    EXPECT_EQ(bridge.Pay().Result(), AppPayResult::Fail("exception", "no such method"));
    EXPECT_EQ(Logged(Format("[{0}] 调起", bridge.Name), LogLevel::Error), 1);

    Native::RegisterPlugin(bridge.NativeClass, nullptr);
    const AppPayResult result = bridge.Pay().Result();
    EXPECT_FALSE(result.Succ);
    EXPECT_EQ(result.Code, bridge.NoSdkCode);
}

TEST_F(Pay, AnExplicitSuccDecidesAndGarbageFails)
{
    Native::RegisterPlugin(AlipayBridge::ANDROID_NATIVE_CLASS, plugin);
    // An explicit "succ" outweighs the method that delivered the answer. The text "True" counts as
    // success and drops the error, while the number 1 does not count. A numeric code becomes text
    // and null becomes empty. Text that is not a JSON object fails with parse_failed.
    const struct {
        const char* method;
        AppPayResult expected;
    } cases[] = {
        {"onSDKPayFailed", {false, "9000", "", R"({"code":9000})"}},
        {"onSDKPayFailed", {false, "", "", R"({"code":null,"err":null})"}},
        {"onSDKPayFailed", {true, "", "", R"({"succ":"True","err":"ignored"})"}},
        {"onSDKPaySuccess", {false, "", "declined", R"({"succ":false,"err":"declined"})"}},
        {"onSDKPaySuccess", {false, "", "", R"({"succ":1})"}},
        {"onSDKPaySuccess", {false, "parse_failed", "malformed JSON at line 1, column 1", "paid"}},
        {"onSDKPaySuccess", {false, "parse_failed", "expected an object, found null", "null"}},
    };
    for (const auto& c : cases) {
        const auto payment = AlipayBridge::Instance().PayAsync("order", false);
        // The expected raw text doubles as the message, since a result must keep the answer
        // exactly as it came.
        Native::SendMessage("AlipayBridge", c.method, c.expected.Raw);
        EXPECT_EQ(Await(payment), c.expected);
    }
    EXPECT_EQ(AlipayBridge::Instance().PayAsync("", false).Result().Code, "invalid_order_info");
}

TEST_F(Pay, WechatRegistersOnceButAgainAfterAFailure)
{
    Native::RegisterPlugin(WechatPayBridge::ANDROID_NATIVE_CLASS, plugin);
    WechatPayBridge& bridge = WechatPayBridge::Instance();
    EXPECT_EQ(payByWechat(bridge, "").Result().Code, "invalid_wechat_pay_req");

    // A failing registration throws, unlike a failing pay call. It must also clear the mark of a
    // running payment, or every later payment would be refused.
    plugin->MissingMethod = "init";
    EXPECT_THROW(payByWechat(bridge).Result(), InvalidOperationError);
    EXPECT_FALSE(bridge.IsPayInProgress());

    plugin->MissingMethod = "";
    for (int i = 0; i < 2; ++i) {
        // The task is not needed, so it is let go. The direct callback ends the payment, which
        // allows the second pass to start another.
        payByWechat(bridge).Forget();
        bridge.onSDKPaySuccess("{}");
    }
    const std::string init = "init(app, WechatPayBridge, onSDKPaySuccess, onSDKPayFailed)";
    // The first init is the failed one and the second its repetition. The second payment adds no
    // further init, since the registration has succeeded by then.
    EXPECT_THAT(plugin->Calls, ElementsAre(init, init, bridges[2].PayCall, bridges[2].PayCall));
}

} // namespace
} // namespace Veltra::Bridge
