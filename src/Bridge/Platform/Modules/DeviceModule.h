#pragma once

#include "Bridge/Host/PlatformHost.h"
#include "Bridge/Platform/PlatformScreenInfo.h"
#include "Bridge/Platform/PlatformSystemInfo.h"
#include <vector>

namespace Veltra {
class Font;
}

namespace Veltra::Bridge {

enum class OpenWebUrlType : int32_t { Browser, Webview };
enum class VibrateIntensity : int32_t { LOW, HIGH, MEDIUM };

/// Facts about the device, and its small services. Every callback but the modal's is called before the operation
/// returns, and may be empty.
class DeviceModule {
public:
    bool IsMiniIos() const { return false; }
    bool IsWeChatSupported() const;
    bool IsVersionSupport(const std::string& /*target*/) const { return false; }
    /// The launch scenes that mean "from a desktop shortcut".
    std::vector<std::string> GetAddDeskTopScenes() const { return {"1023"}; }

    PlatformLaunchOptions GetLaunchOptionsSync() const { return PlatformHost::Current().GetLaunchOptions(); }
    PlatformSystemInfo GetSystemInfoSync() const;
    PlatformScreenInfo GetScreenInfo() const;
    /// "none", "cellular", "wifi" or "unknown".
    void GetNetworkType(const Action<const std::string&>& callback) const;

    /// Goes to the `PlatformHost`. The app shows nothing and never calls back.
    void ShowModal(const ShowModalCustomOption& option) const { PlatformHost::Current().ShowModal(option); }
    /// The app always uses the browser, and ignores an empty address.
    void OpenWebUrl(const std::string& url, const std::string& title, OpenWebUrlType type) const;
    void SetClipboardData(const std::string& data, const Action<bool>& callback) const;

    // The app does not vibrate, has no font of the host's and no customer service.
    void VibrateShort(VibrateIntensity intensity, const Action<>& onComplete) const;
    void VibrateLong(const Action<>& onComplete) const { onComplete.CallIfSet(); }
    void GetFontAsset(const std::string& fallBackUrl, const Action<std::shared_ptr<Font>>& callback) const;
    void OpenCustomerServiceConversation() const {}
};

} // namespace Veltra::Bridge
