#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Scene/Component.h"

namespace Veltra::Bridge {

/// WeChat sign-in on Android, where the vendor's SDK is not integrated: every sign-in fails.
class AndroidWechatSystem : public Component {
public:
    static AndroidWechatSystem& I();

    /// Slots to assign. They take the authorisation code and the error text.
    static Action<const std::string&>& OnWeChatLoginSuccess();
    static Action<const std::string&>& OnWeChatLoginFailed();

    void RegisterWeChat(const std::string& appId) const;
    /// Calls `OnWeChatLoginFailed` before it returns.
    void Login() const;

    bool IsWeChatInstalled() const { return true; }
    bool IsWeChatSupported() const { return true; }
};

} // namespace Veltra::Bridge
