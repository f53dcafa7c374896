#include "Bridge/Pay/WechatPayBridge.h"

#include "Engine/Scene/PersistentComponent.h"
#include <algorithm>

namespace Veltra::Bridge {

WechatPayBridgeBase::WechatPayBridgeBase(const char* objectName, const char* noSdkCode, bool hasTimeLimit)
    : PayBridge({objectName, ANDROID_NATIVE_CLASS, "微信", noSdkCode, hasTimeLimit})
{}

void WechatPayBridgeBase::Init(const std::string& appId)
{
    if (appId.empty() || appId == _appId)
        return;
    // After a failure, no id is known to be registered.
    _appId.clear();
    Native::CallPlugin(ANDROID_NATIVE_CLASS, "init", withReturnAddress({appId}));
    _appId = appId;
}

Task<AppPayResult> WechatPayBridgeBase::PayAsync(const std::string& appId, const std::string& partnerId,
                                                 const std::string& prepayId, const std::string& packageValue,
                                                 const std::string& nonceStr, const std::string& timeStamp,
                                                 const std::string& sign)
{
    NativeArguments request{appId, partnerId, prepayId, packageValue, nonceStr, timeStamp, sign};
    if (std::ranges::count(request, NativeArgument(std::string())) > 0)
        return Task<AppPayResult>::Completed(AppPayResult::Fail(INVALID_WECHAT_PAY_REQ, "微信支付参数不完整"));
    return pay(std::move(request), [this, appId] { Init(appId); });
}

WechatPayBridge& WechatPayBridge::Instance()
{
    return PersistentComponent<WechatPayBridge>(OBJ_NAME);
}

AndroidWechatPayBridge& AndroidWechatPayBridge::Instance()
{
    return PersistentComponent<AndroidWechatPayBridge>(OBJ_NAME);
}

} // namespace Veltra::Bridge
