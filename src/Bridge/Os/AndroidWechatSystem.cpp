/*
 * Offers the WeChat sign-in interface on Android without a native call behind it: registering only
 * logs, and `Login` goes straight to the failure slot.
 */
#include "Bridge/Os/AndroidWechatSystem.h"

#include "Bridge/SignIn/SignInSlots.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Scene/PersistentComponent.h"

namespace Veltra::Bridge {
namespace {

SignInSlots login;

} // namespace

AndroidWechatSystem& AndroidWechatSystem::I()
{
    return PersistentComponent<AndroidWechatSystem>("AndroidWechatSystem");
}

Action<const std::string&>& AndroidWechatSystem::OnWeChatLoginSuccess()
{
    return login.OnSuccess();
}

Action<const std::string&>& AndroidWechatSystem::OnWeChatLoginFailed()
{
    return login.OnFailure();
}

void AndroidWechatSystem::RegisterWeChat(const std::string& appId) const
{
    VLOG_ORANGE("[AndroidWechatSystem] RegisterWeChat appId=" + appId);
}

void AndroidWechatSystem::Login() const
{
    VLOG_WARNING("[AndroidWechatSystem] Android WeChat 登录桥接待接入原生 SDK");
    // The slot runs inside this call, so it has to be assigned before `Login`; an empty one is
    // skipped.
    OnWeChatLoginFailed().CallIfSet("Android WeChat SDK not integrated");
}

} // namespace Veltra::Bridge
