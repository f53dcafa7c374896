/*
 * Pairs a success flag and error text with an optional record, so a caller tests `Succ` before it
 * opens the optional. The bridge has no fields, which lets one constant instance serve all
 * callers.
 */
#pragma once

#include "Engine/Async/Task.h"
#include <optional>
#include <string>
#include <vector>

namespace Veltra::Bridge {

struct HuaweiIAPResult {
    bool Succ = false;
    std::string Err;

    static HuaweiIAPResult Success() { return {true, ""}; }
    static HuaweiIAPResult Fail(std::string err) { return {false, std::move(err)}; }
};

struct HuaweiIAPPurchase {
    std::string OrderId;
    std::string ProductId;
    std::string PurchaseToken;
    int64_t PurchaseTime = 0;
};

/// The purchases of `HuaweiAndroidSDKBridge`, in the few terms that a shop needs. A failure has no record.
class HuaweiIAPBridge {
public:
    static const HuaweiIAPBridge& Instance();

    bool IsPurchaseInProgress() const;
    bool IsQueryPendingInProgress() const;

    // Both strings are taken by value, as the coroutine keeps them in its own frame while it
    // waits.
    Task<std::pair<HuaweiIAPResult, std::optional<HuaweiIAPPurchase>>> Purchase(std::string productId,
                                                                                std::string payload) const;
    Task<std::pair<HuaweiIAPResult, std::optional<std::vector<HuaweiIAPPurchase>>>> QueryPendingOrders() const;
    // Gives no result back, unlike the two tasks above.
    void Consume(const std::string& orderId, const std::string& purchaseToken) const;
};

} // namespace Veltra::Bridge
