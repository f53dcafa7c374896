/*
 * Checks the bridges to iOS services for tracking consent, network permission and WeChat sign-in.
 * Without an iOS library requests are answered or refused at once; SlowLibrary instead counts them
 * and leaves the answer to the test. That makes it possible to ask again while a request is open,
 * from inside a callback or after the system is destroyed. What listeners receive is collected as
 * text in one list, so its order is checked as well.
 */
#include "Bridge/Os/ATTrackingSystem.h"
#include "Bridge/Os/AppleWechatSystem.h"
#include "Bridge/Os/NetworkPermissionSystem.h"
#include "Engine/Base/Format.h"
#include "Engine/Native/IosLibrary.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Veltra::Bridge {
namespace {

using testing::ElementsAre;

/// Answers only when the test does.
struct SlowLibrary : IosLibrary {
    using IosLibrary::_onPermission;
    using IosLibrary::_onTracking;

    // Counts the requests of all three kinds together, so it tells them apart only if a test uses
    // one kind.
    int Requests = 0;
    bool IsWeChatRecent = false;
    TextCallback LoginSuccess;

    // The returned reference does not own the library. It stays valid because the installed
    // pointer keeps the object alive, so it must not be used after another library is installed.
    static SlowLibrary& InstallNew()
    {
        const auto library = std::make_shared<SlowLibrary>();
        Install(library);
        return *library;
    }

    void _requestATTAuthorization() override { ++Requests; }
    void _checkNetworkPermission() override { ++Requests; }
    void _loginWeChat() override { ++Requests; }
    bool _isWeChatInstalled() override { return true; }
    bool _isWeChatSupported() override { return IsWeChatRecent; }
    // Keeps the success callback and ignores the other two, which the tests do not need.
    void _setWeChatCallbacks(TextCallback success, TextCallback, TextCallback) override { LoginSuccess = success; }
};

struct OsBridges : EngineTest {
    std::vector<std::string> heard;

    // The name is copied into the returned function, because that function is called long after
    // the argument is gone.
    auto trackingNote(const std::string& who)
    {
        return [this, who](const ATTAuthorizationResult& result) {
            heard.push_back(Format("{0} {1} {2}", who, static_cast<int32_t>(result.Status), result.DeviceId));
        };
    }

    auto note(const std::string& who)
    {
        return [this, who](const auto& value) { heard.push_back(who + " " + ToText(value)); };
    }
};

TEST_F(OsBridges, WithoutIosEachRequestIsAnsweredAtOnceAlsoFromInsideACallback)
{
    // The inner request is made while the outer one is still being answered. It must get its own
    // answer and not be refused as a second request.
    ATTrackingSystem::I().RequestAuthorization([&](const ATTAuthorizationResult& result) {
        trackingNote("outer")(result);
        ATTrackingSystem::I().RequestAuthorization(trackingNote("inner"));
    });
    NetworkPermissionSystem::I().CheckNativeNetworkPermission([&](int32_t permission) {
        note("outer")(permission);
        NetworkPermissionSystem::I().CheckNativeNetworkPermission(note("inner"));
    });

    const std::string id = Device::UniqueId();
    EXPECT_THAT(heard, ElementsAre("outer 3 " + id, "inner 3 " + id, "outer 2", "inner 2"));
}

TEST_F(OsBridges, ATrackingRequestGetsOneAnswerWhateverTheListenersDo)
{
    SlowLibrary& library = SlowLibrary::InstallNew();
    ATTrackingSystem& tracking = ATTrackingSystem::I();
    // This listener throws at each answer. The three answers below give three logged errors, and
    // the callbacks are still reached.
    ATTrackingSystem::OnATTAuthorizationCompleted().Add([](const auto&) { throw Error("listener"); });
    tracking.RequestAuthorization([&](const ATTAuthorizationResult& result) {
        trackingNote("first")(result);
        tracking.RequestAuthorization(trackingNote("nested"));
    });
    // Asked while the first request is open, so it neither reaches the library nor ever gets an
    // answer.
    tracking.RequestAuthorization(trackingNote("dropped"));
    EXPECT_EQ(library.Requests, 1);

    // A null id must come out as empty text, which leaves the trailing space in "first 2 ". The
    // second answer goes to the request made inside the first callback.
    library._onTracking(2, nullptr);
    library._onTracking(3, "id");
    // Nobody is waiting for this answer and its status is unknown. It is logged and raised as an
    // event, but no callback hears it.
    library._onTracking(99, "unasked");
    EXPECT_THAT(heard, ElementsAre("first 2 ", "nested 3 id"));
    EXPECT_EQ(Logged("事件异常: listener", LogLevel::Error), 3);
    EXPECT_EQ(Logged("ATT 授权结果: 未知"), 1);

    // The native side may still answer after the system is gone. Such an answer must be dropped
    // without a trace.
    tracking.DestroyNow();
    Step();
    library._onTracking(3, "too late");
    EXPECT_EQ(Logged("too late"), 0);
}

TEST_F(OsBridges, OverlappingPermissionChecksShareOneAnswer)
{
    SlowLibrary& library = SlowLibrary::InstallNew();
    NetworkPermissionSystem::OnNetworkPermissionChanged().Add(note("changed"));
    NetworkPermissionSystem& network = NetworkPermissionSystem::I();
    // The callback asks again and then throws. The exception must not keep the answer from the
    // second caller, and the nested request must wait for the next answer instead of taking the
    // current one.
    network.CheckNativeNetworkPermission([&](int32_t) {
        network.CheckNativeNetworkPermission(note("nested"));
        throw Error("callback");
    });
    network.CheckNativeNetworkPermission(note("second"));
    EXPECT_EQ(library.Requests, 1);

    // The 1 answers both first callers, and the first 0 answers the nested one. The second 0
    // changes nothing and finds nobody waiting, so it adds no entry.
    for (const int32_t permission : {1, 0, 0})
        library._onPermission(permission);
    EXPECT_THAT(heard, ElementsAre("changed 1", "second 1", "changed 0", "nested 0"));
    EXPECT_EQ(Logged("权限回调异常: callback", LogLevel::Error), 1);
}

TEST_F(OsBridges, ReachabilityIsLookedAtWhenTheAppComesBack)
{
    Device::OverrideReachability(Reachability::LocalNetwork);
    NetworkPermissionSystem::OnNetworkStatusChanged().Add(note("status"));
    const NetworkPermissionSystem& network = NetworkPermissionSystem::I();
    Application::SetPaused(true);
    Application::SetPaused(false);

    // The change goes unnoticed while the app simply runs, even for a second. It is picked up when
    // the app regains focus, just as it was on the return from a pause above.
    Device::OverrideReachability(Reachability::NotReachable);
    RunFor(1);
    EXPECT_TRUE(network.IsNetworkAvailable());
    Application::SetFocused(false);
    Application::SetFocused(true);
    EXPECT_FALSE(network.IsNetworkAvailable());
    EXPECT_THAT(heard, ElementsAre("status WiFi", "status None"));
}

TEST_F(OsBridges, AWeChatSignInSaysWhatStandsInItsWayAndNeverLogsTheCode)
{
    // These handlers are assigned, not added, so each outcome has a single receiver.
    AppleWechatSystem::OnWeChatLoginFailed() = note("failed:");
    AppleWechatSystem::OnWeChatLoginSuccess() = note("code:");
    // The first attempt comes before the registration. The second is registered, but without an
    // iOS library WeChat counts as not installed.
    AppleWechatSystem::I().Login();
    AppleWechatSystem::I().RegisterWeChat("app", "link");
    AppleWechatSystem::I().Login();

    // The next I() has to build a new instance, so that the registration hands its callbacks to
    // the library installed below.
    AppleWechatSystem::I().DestroyNow();
    SlowLibrary& library = SlowLibrary::InstallNew();
    AppleWechatSystem::I().RegisterWeChat("app", "link");
    // WeChat is installed here but too old, so the request stops before the native login. Once the
    // flag is set the next one passes, which makes one native request in total.
    AppleWechatSystem::I().Login();
    library.IsWeChatRecent = true;
    AppleWechatSystem::I().Login();
    // The code must reach the handler but not the log.
    library.LoginSuccess("secret");

    EXPECT_THAT(heard, ElementsAre("failed: WeChat not initialized", "failed: WeChat is not installed",
                                   "failed: WeChat version not supported", "code: secret"));
    EXPECT_EQ(library.Requests, 1);
    EXPECT_EQ(Logged("secret"), 0);
}

} // namespace
} // namespace Veltra::Bridge
