#pragma once

#include "Bridge/Pay/PayBridge.h"

namespace Veltra::Bridge {

/// What both generations of the Alipay bridge share.
class AlipayBridgeBase : public PayBridge {
public:
    static constexpr const char* ANDROID_NATIVE_CLASS = "com.corvena.pay.alipay.AlipayEngineBridge";
    static constexpr const char* INVALID_ORDER_INFO = "invalid_order_info";

protected:
    AlipayBridgeBase(const char* objectName, const char* noSdkCode, bool hasTimeLimit);

    /// The order is the first of the arguments.
    Task<AppPayResult> payOrder(NativeArguments arguments);
};

/// Pays through Alipay, and gives up when the plug-in has been silent for 30 seconds.
class AlipayBridge : public AlipayBridgeBase {
public:
    static constexpr const char* OBJ_NAME = "AlipayBridge";
    static constexpr const char* NO_SDK = "no_alipay_sdk";

    static AlipayBridge& Instance();
    AlipayBridge() : AlipayBridgeBase(OBJ_NAME, NO_SDK, true) {}

    /// `orderInfo` is the order that the backend signed. Every failure comes back as a result.
    Task<AppPayResult> PayAsync(const std::string& orderInfo, bool isSandbox)
    {
        return payOrder({orderInfo, isSandbox});
    }
};

/// The older bridge. It has no time limit, so a plug-in that never answers keeps it busy for the rest of the run.
class AndroidAlipayBridge : public AlipayBridgeBase {
public:
    static constexpr const char* OBJ_NAME = "AndroidAlipayBridge";
    static constexpr const char* NO_SDK = "editor_no_alipay_sdk";

    static AndroidAlipayBridge& Instance();
    AndroidAlipayBridge() : AlipayBridgeBase(OBJ_NAME, NO_SDK, false) {}

    Task<AndroidAppPayResult> PayAsync(const std::string& orderInfo) { return payOrder({orderInfo}); }
};

} // namespace Veltra::Bridge
