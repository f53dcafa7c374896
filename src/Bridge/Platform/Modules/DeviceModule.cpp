#include "Bridge/Platform/Modules/DeviceModule.h"

#include "Bridge/Os/AndroidWechatSystem.h"
#include "Bridge/Platform/Android/AndroidDevice.h"
#include "Bridge/Platform/Android/AndroidUtilitySystem.h"

namespace Veltra::Bridge {

bool DeviceModule::IsWeChatSupported() const
{
    const AndroidWechatSystem& wechat = AndroidWechatSystem::I();
    return wechat.IsWeChatInstalled() && wechat.IsWeChatSupported();
}

PlatformSystemInfo DeviceModule::GetSystemInfoSync() const
{
    return AndroidDevice::GetSystemInfo();
}

PlatformScreenInfo DeviceModule::GetScreenInfo() const
{
    return AndroidDevice::GetScreenInfo();
}

void DeviceModule::GetNetworkType(const Action<const std::string&>& callback) const
{
    callback.CallIfSet(AndroidDevice::GetNetworkType());
}

void DeviceModule::OpenWebUrl(const std::string& url, const std::string& title, OpenWebUrlType /*type*/) const
{
    AndroidUtilitySystem::I().OpenWebUrl(url, title);
}

void DeviceModule::SetClipboardData(const std::string& data, const Action<bool>& callback) const
{
    AndroidUtilitySystem::I().CopyTextToClipboard(data);
    callback.CallIfSet(true);
}

void DeviceModule::VibrateShort(VibrateIntensity intensity, const Action<>& onComplete) const
{
    const AndroidUtilitySystem& utility = AndroidUtilitySystem::I();
    switch (intensity) {
    case VibrateIntensity::LOW:
        utility.VibrateLight();
        break;
    case VibrateIntensity::MEDIUM:
        utility.VibrateMedium();
        break;
    case VibrateIntensity::HIGH:
        utility.VibrateHeavy();
        break;
    }
    onComplete.CallIfSet();
}

void DeviceModule::GetFontAsset(const std::string& /*fallBackUrl*/, const Action<std::shared_ptr<Font>>& callback) const
{
    callback.CallIfSet(nullptr);
}

} // namespace Veltra::Bridge
