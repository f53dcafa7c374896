/*
 * Turns each platform's own way of signing in into one awaitable `AuthResult`. Apple and WeChat
 * answer through static callbacks, which `signInThrough` fills for one sign-in and empties
 * afterwards, while Huawei and the mini-game are awaited directly. Success yields the platform
 * with its token or code, failure a code and a text.
 */
#include "Ability/Account/PlatformAuth.h"

#include "Bridge/Huawei/HuaweiAndroidSDKBridge.h"
#include "Bridge/Os/AndroidWechatSystem.h"
#include "Bridge/SignIn/AppleSignInSystem.h"
#include "Core/Async/ScopeGuard.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/RunState.h"

#include <set>

namespace Veltra::Ability::Account {

using namespace Bridge;

namespace {

using CallbackSlot = Action<const std::string&>& (*)();

/// A bridge that answers through one pair of static callbacks, and so can serve one sign-in at a time.
struct CallbackBridge {
    AccountPlatform Platform;
    // Returns a reference to the bridge's slot, so assigning through it replaces the callback.
    CallbackSlot OnSuccess;
    CallbackSlot OnFailure;
    void (*Login)();
};

RunState<std::set<AccountPlatform>> signInsUnderWay;
RunState<AuthWithWXMinigame::LoginCodeSource> loginCodeSource;

Task<AuthResult> signInThrough(CallbackBridge bridge)
{
    // Checked before the slots are touched, as a second `listen` would overwrite the first
    // caller's callbacks. The set is keyed by platform, so Apple and WeChat can be under way
    // together.
    if (signInsUnderWay->contains(bridge.Platform))
        co_return AuthResult::Fail(-1, "正在登录过程中，不能再次调用");

    const CompletionSource<AuthResult> answer;
    const auto listen = [&] {
        signInsUnderWay->insert(bridge.Platform);
        bridge.OnSuccess() = [answer, platform = bridge.Platform](const std::string& token) {
            answer.TrySetResult(AuthResult::Ok({platform, token}));
        };
        bridge.OnFailure() = [answer](const std::string& message) {
            answer.TrySetResult(AuthResult::Fail(-1, message));
        };
    };
    const auto stopListening = [&] {
        signInsUnderWay->erase(bridge.Platform);
        bridge.OnSuccess() = nullptr;
        bridge.OnFailure() = nullptr;
    };
    // The guard runs `stopListening` however the coroutine ends, also when `Login` throws, which
    // frees the platform for the next sign-in. Listening starts before `Login`, so an answer given
    // inside that call is not lost.
    const auto listening = Core::ScopeGuard::Lock(listen, stopListening);
    bridge.Login();
    co_return co_await answer.GetTask();
}

} // namespace

Task<AuthResult> AuthWithApple::StartAuth()
{
    return signInThrough({AccountPlatform::apple_id, AppleSignInSystem::OnSignInSuccess,
                          AppleSignInSystem::OnSignInFailure, [] { AppleSignInSystem::I().Login(); }});
}

Task<AuthResult> AuthWithWeChat::StartAuth()
{
    return signInThrough({AccountPlatform::wechat, AndroidWechatSystem::OnWeChatLoginSuccess,
                          AndroidWechatSystem::OnWeChatLoginFailed, [] { AndroidWechatSystem::I().Login(); }});
}

Task<AuthResult> AuthWithHuawei::StartAuth()
{
    const auto [result, user] = co_await HuaweiAndroidSDKBridge::Instance().Login();
    // `user` is dereferenced only past this check.
    if (!result.succ)
        co_return AuthResult::Fail(result.GetCode(), result.err);
    co_return AuthResult::Ok({AccountPlatform::huawei, user->authorizationCode});
}

void AuthWithHuawei::Logout()
{
    HuaweiAndroidSDKBridge::Instance().LogOut();
}

void AuthWithWXMinigame::SetLoginCodeSource(LoginCodeSource source)
{
    *loginCodeSource = std::move(source);
}

Task<AuthResult> AuthWithWXMinigame::StartAuth()
{
    if (!*loginCodeSource)
        co_return UnsupportedPlatform(AccountPlatform::wx_minigame);
    // The code becomes the credential's token; a failure keeps the source's own code and text.
    const Core::Result<std::string> code = co_await (*loginCodeSource)();
    co_return code.IsOk ? AuthResult::Ok({AccountPlatform::wx_minigame, code.Value})
                        : AuthResult::Fail(code.Code, code.Msg);
}

AuthResult UnsupportedPlatform(AccountPlatform platform)
{
    return AuthResult::Fail(-1, Format("不支持的三方账户平台{0}", platform));
}

} // namespace Veltra::Ability::Account
