/*
 * Passes each call to `HuaweiAndroidSDKBridge` and turns its orders into plain records. The
 * progress state lives in that bridge, so this object has none. The two tasks wait for the SDK
 * bridge and test `succ` first: a failure carries the error text, a success sends its orders
 * through `toPurchase`.
 */
#include "Bridge/Huawei/HuaweiIAPBridge.h"

#include "Bridge/Huawei/HuaweiAndroidSDKBridge.h"

namespace Veltra::Bridge {

namespace {

HuaweiIAPPurchase toPurchase(const HuaweiAndroidSDKBridge::PurchaseResult& order)
{
    const HuaweiAndroidSDKBridge::PurchaseData& data = order.Data();
    // Filled by position, in the order in which `HuaweiIAPPurchase` declares its fields. The first
    // three are strings, so a swapped pair would still compile.
    return {data.orderId, data.productId, data.purchaseToken, data.purchaseTime};
}

} // namespace

const HuaweiIAPBridge& HuaweiIAPBridge::Instance()
{
    static constexpr HuaweiIAPBridge instance;
    return instance;
}

bool HuaweiIAPBridge::IsPurchaseInProgress() const
{
    return HuaweiAndroidSDKBridge::Instance().IsPruchaseInProgress();
}

bool HuaweiIAPBridge::IsQueryPendingInProgress() const
{
    return HuaweiAndroidSDKBridge::Instance().IsQueryPendingInProgress();
}

Task<std::pair<HuaweiIAPResult, std::optional<HuaweiIAPPurchase>>> HuaweiIAPBridge::Purchase(std::string productId,
                                                                                             std::string payload) const
{
    const auto [result, order] = co_await HuaweiAndroidSDKBridge::Instance().Purchase(productId, payload);
    if (!result.succ)
        co_return std::pair(HuaweiIAPResult::Fail(result.err), std::nullopt);
    co_return std::pair(HuaweiIAPResult::Success(), toPurchase(*order));
}

Task<std::pair<HuaweiIAPResult, std::optional<std::vector<HuaweiIAPPurchase>>>>
HuaweiIAPBridge::QueryPendingOrders() const
{
    const auto [result, orders] = co_await HuaweiAndroidSDKBridge::Instance().QueryPendingOrders();
    if (!result.succ)
        co_return std::pair(HuaweiIAPResult::Fail(result.err), std::nullopt);
    // With no orders the loop adds nothing and the caller gets a success with an empty vector,
    // which is distinct from a failure, where the optional itself is empty.
    std::vector<HuaweiIAPPurchase> purchases;
    for (const auto& order : *orders)
        purchases.push_back(toPurchase(order));
    co_return std::pair(HuaweiIAPResult::Success(), std::move(purchases));
}

void HuaweiIAPBridge::Consume(const std::string& orderId, const std::string& purchaseToken) const
{
    HuaweiAndroidSDKBridge::Instance().Consume(orderId, purchaseToken);
}

} // namespace Veltra::Bridge
