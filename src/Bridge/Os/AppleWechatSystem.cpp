/*
 * Carries sign-in and sharing between the game and the iOS library. Waking hands the library three
 * static callbacks, and `RegisterWeChat` has to come before `Login`. Requests go out through the
 * component, and answers come back through the callbacks, which log them and call the slot that
 * the game assigned. Failures found here take the same path as those from the library.
 */
#include "Bridge/Os/AppleWechatSystem.h"

#include "Bridge/SignIn/SignInSlots.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Native/IosLibrary.h"
#include "Engine/Scene/PersistentComponent.h"

namespace Veltra::Bridge {
namespace {

// Kept at file level because the library's callbacks are static and have no object to look in.
SignInSlots login;

} // namespace

AppleWechatSystem& AppleWechatSystem::I()
{
    return PersistentComponent<AppleWechatSystem>("AppleWechatSystem");
}

Action<const std::string&>& AppleWechatSystem::OnWeChatLoginSuccess()
{
    return login.OnSuccess();
}

Action<const std::string&>& AppleWechatSystem::OnWeChatLoginFailed()
{
    return login.OnFailure();
}

Action<const std::string&>& AppleWechatSystem::OnWeChatShareResult()
{
    static RunState<Action<const std::string&>> slot;
    return *slot;
}

void AppleWechatSystem::RegisterWeChat(const std::string& appId, const std::string& univeralLink)
{
    // Means that registration was requested: no result of the native call is read.
    _isInitialized = true;
    constexpr WeChatLogLevel level = WeChatLogLevel::Detail;
    VLOG_ORANGE(Format("[AppleWechatSystem] Setting log level to: {0}", level));
    // Set before registering, so that the registration already runs at this level.
    IosLibrary::Current()._setWeChatLogLevel(static_cast<int32_t>(level));
    VLOG_ORANGE("[AppleWechatSystem] Registering with appId: " + appId);
    IosLibrary::Current()._registerWeChat(appId, univeralLink);
    StartRoutine(debugStatusLater());
}

void AppleWechatSystem::Login() const
{
    if (!_isInitialized) {
        VLOG_ORANGE("[AppleWechatSystem] not initialized. Call RegisterWeChat first.");
        OnWeChatLoginFailedCallback("WeChat not initialized");
        return;
    }
    VLOG_ORANGE("[AppleWechatSystem]  Starting WeChat login...");
    if (IsWeChatInstalled() && IsWeChatSupported()) {
        IosLibrary::Current()._loginWeChat();
        // No slot has been called yet. The outcome arrives later through one of the two login
        // callbacks.
        return;
    }
    // At least one check has failed by now. If WeChat is installed, the failed check was the one
    // for support, so the text names the version; otherwise it names the missing app.
    const std::string obstacle = IsWeChatInstalled() ? "WeChat version not supported" : "WeChat is not installed";
    VLOG_ERROR("[AppleWechatSystem]  " + obstacle);
    OnWeChatLoginFailedCallback(obstacle);
}

bool AppleWechatSystem::IsWeChatInstalled() const
{
    return IosLibrary::Current()._isWeChatInstalled();
}

bool AppleWechatSystem::IsWeChatSupported() const
{
    return IosLibrary::Current()._isWeChatSupported();
}

void AppleWechatSystem::DebugWeChatStatus() const
{
    IosLibrary::Current()._debugWeChatStatus();
}

bool AppleWechatSystem::ShareImageToWeChat(const std::string& title, const std::string& imagePath, int32_t scene) const
{
    return IosLibrary::Current()._shareImageToWeChat(title, imagePath, scene);
}

bool AppleWechatSystem::ShareWebPageToWeChat(const std::string& title, const std::string& description,
                                             const std::string& url, const std::string& thumbImagePath,
                                             int32_t scene) const
{
    return IosLibrary::Current()._shareWebPageToWeChat(title, description, url, thumbImagePath, scene);
}

void AppleWechatSystem::OnWeChatLoginSuccessCallback(const std::string& code)
{
    // The code is a credential, and stays out of the log.
    VLOG_ORANGE("[AppleWechatSystem] Login success");
    OnWeChatLoginSuccess().CallIfSet(code);
}

void AppleWechatSystem::OnWeChatLoginFailedCallback(const std::string& error)
{
    // Only the logged copy goes through `OutsideText`; the slot gets the text unchanged.
    VLOG_ERROR("[AppleWechatSystem] Login failed: " + OutsideText(error));
    OnWeChatLoginFailed().CallIfSet(error);
}

void AppleWechatSystem::OnWeChatShareResultCallback(const std::string& result)
{
    VLOG_ORANGE("[AppleWechatSystem] Share result: " + OutsideText(result));
    OnWeChatShareResult().CallIfSet(result);
}

void AppleWechatSystem::OnWake()
{
    // Static members convert to plain function pointers, so the library holds no pointer to this
    // component.
    IosLibrary::Current()._setWeChatCallbacks(&OnWeChatLoginSuccessCallback, &OnWeChatLoginFailedCallback,
                                              &OnWeChatShareResultCallback);
}

Routine AppleWechatSystem::debugStatusLater() const
{
    // Leaves a pause between the registration and the status query, without blocking the caller.
    co_await Delay(1);
    DebugWeChatStatus();
}

} // namespace Veltra::Bridge
