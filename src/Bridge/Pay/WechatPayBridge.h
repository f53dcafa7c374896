#pragma once

#include "Bridge/Pay/PayBridge.h"

namespace Veltra::Bridge {

/// What both generations of the WeChat Pay bridge share.
class WechatPayBridgeBase : public PayBridge {
public:
    static constexpr const char* ANDROID_NATIVE_CLASS = "com.corvena.pay.wechat.WechatPayEngineBridge";
    static constexpr const char* INVALID_WECHAT_PAY_REQ = "invalid_wechat_pay_req";

    /// Registers the app id with the plug-in, unless it is empty or registered already. Throws what the plug-in
    /// throws, and the next call then tries again.
    void Init(const std::string& appId);

    /// Takes the request that the backend signed, and registers its app id first. Only a failed registration fails
    /// the task; every other failure comes back as a result.
    Task<AppPayResult> PayAsync(const std::string& appId, const std::string& partnerId, const std::string& prepayId,
                                const std::string& packageValue, const std::string& nonceStr,
                                const std::string& timeStamp, const std::string& sign);

protected:
    WechatPayBridgeBase(const char* objectName, const char* noSdkCode, bool hasTimeLimit);

private:
    std::string _appId;
};

/// Pays through WeChat, and gives up when the plug-in has been silent for 30 seconds.
class WechatPayBridge : public WechatPayBridgeBase {
public:
    static constexpr const char* OBJ_NAME = "WechatPayBridge";
    static constexpr const char* NO_SDK = "no_wechat_sdk";

    static WechatPayBridge& Instance();
    WechatPayBridge() : WechatPayBridgeBase(OBJ_NAME, NO_SDK, true) {}
};

/// The older bridge. It has no time limit, so a plug-in that never answers keeps it busy for the rest of the run.
class AndroidWechatPayBridge : public WechatPayBridgeBase {
public:
    static constexpr const char* OBJ_NAME = "AndroidWechatPayBridge";
    static constexpr const char* NO_SDK = "editor_no_wechat_sdk";

    static AndroidWechatPayBridge& Instance();
    AndroidWechatPayBridge() : WechatPayBridgeBase(OBJ_NAME, NO_SDK, false) {}
};

} // namespace Veltra::Bridge
