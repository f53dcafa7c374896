#include "Bridge/Os/AndroidWechatSystem.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Scene/PersistentComponent.h"

namespace Veltra::Bridge {

AndroidWechatSystem& AndroidWechatSystem::I()
{
    return PersistentComponent<AndroidWechatSystem>("AndroidWechatSystem");
}

Action<const std::string&>& AndroidWechatSystem::OnWeChatLoginSuccess()
{
    static RunState<Action<const std::string&>> slot;
    return *slot;
}

Action<const std::string&>& AndroidWechatSystem::OnWeChatLoginFailed()
{
    static RunState<Action<const std::string&>> slot;
    return *slot;
}

void AndroidWechatSystem::RegisterWeChat(const std::string& appId) const
{
    VLOG_ORANGE("[AndroidWechatSystem] RegisterWeChat appId=" + appId);
}

void AndroidWechatSystem::Login() const
{
    VLOG_WARNING("[AndroidWechatSystem] Android WeChat 登录桥接待接入原生 SDK");
    OnWeChatLoginFailed().CallIfSet("Android WeChat SDK not integrated");
}

} // namespace Veltra::Bridge
