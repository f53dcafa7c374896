#include "Bridge/Platform/Modules/LifecycleModule.h"

#include "Bridge/Os/AndroidWechatSystem.h"
#include "Bridge/Platform/ChannelConfig.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Host/Application.h"

namespace Veltra::Bridge {

void LifecycleModule::Init(const Action<>& callback) const
{
    VLOG_ORANGE("初始化 Android SDK");
    AndroidWechatSystem::I().RegisterWeChat(ChannelConfig::WeChatAppId());
    callback.CallIfSet();
}

void LifecycleModule::ExitMiniProgram() const
{
    Application::Quit();
}

} // namespace Veltra::Bridge
