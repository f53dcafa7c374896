#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Base/Enum.h"
#include "Engine/Scene/Component.h"

namespace Veltra::Bridge {

enum class WeChatLogLevel : int32_t { Normal = 1, Detail = 2 };
VELTRA_ENUM(WeChatLogLevel, Normal, Detail)

/// WeChat sign-in and sharing on iOS. Without the iOS library, WeChat counts as not installed.
class AppleWechatSystem : public Component {
public:
    static AppleWechatSystem& I();

    /// Slots to assign. They take the authorisation code, the error text and the share's result.
    static Action<const std::string&>& OnWeChatLoginSuccess();
    static Action<const std::string&>& OnWeChatLoginFailed();
    static Action<const std::string&>& OnWeChatShareResult();

    void RegisterWeChat(const std::string& appId, const std::string& univeralLink);
    /// Ends in one of the two login slots: at once when WeChat is unregistered, missing or too old.
    void Login() const;

    bool IsWeChatInstalled() const;
    bool IsWeChatSupported() const;
    void DebugWeChatStatus() const;

    /// Whether WeChat took the share. `scene` picks a chat or the timeline, as the library numbers them.
    bool ShareImageToWeChat(const std::string& title, const std::string& imagePath, int32_t scene) const;
    bool ShareWebPageToWeChat(const std::string& title, const std::string& description, const std::string& url,
                              const std::string& thumbImagePath, int32_t scene) const;

    // The library's answers.
    static void OnWeChatLoginSuccessCallback(const std::string& code);
    static void OnWeChatLoginFailedCallback(const std::string& error);
    static void OnWeChatShareResultCallback(const std::string& result);

private:
    void OnWake() override;
    Routine debugStatusLater() const;

    bool _isInitialized = false;
};

} // namespace Veltra::Bridge
