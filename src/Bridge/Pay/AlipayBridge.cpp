/*
 * Checks an Alipay order and adds the return address before `PayBridge` runs the payment. The two
 * bridges differ in name, error code and time limit.
 */
#include "Bridge/Pay/AlipayBridge.h"

#include "Engine/Scene/PersistentComponent.h"

namespace Veltra::Bridge {

AlipayBridgeBase::AlipayBridgeBase(const char* objectName, const char* noSdkCode, bool hasTimeLimit)
    : PayBridge({objectName, ANDROID_NATIVE_CLASS, "支付宝", noSdkCode, hasTimeLimit})
{}

Task<AppPayResult> AlipayBridgeBase::payOrder(NativeArguments arguments)
{
    // `front` needs a first argument and `std::get` needs it to be a string; both `PayAsync`
    // methods pass `orderInfo` there.
    if (std::get<std::string>(arguments.front()).empty())
        return Task<AppPayResult>::Completed(AppPayResult::Fail(INVALID_ORDER_INFO, "支付宝orderInfo为空"));
    return pay(withReturnAddress(std::move(arguments)));
}

AlipayBridge& AlipayBridge::Instance()
{
    return PersistentComponent<AlipayBridge>(OBJ_NAME);
}

AndroidAlipayBridge& AndroidAlipayBridge::Instance()
{
    return PersistentComponent<AndroidAlipayBridge>(OBJ_NAME);
}

} // namespace Veltra::Bridge
