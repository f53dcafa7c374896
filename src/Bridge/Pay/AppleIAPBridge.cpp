/*
 * Answers each store request inside the call itself, without contacting a store. The success
 * callbacks are left unnamed because they are never called, and callers learn the outcome from the
 * failure callback.
 */
#include "Bridge/Pay/AppleIAPBridge.h"

namespace Veltra::Bridge {

const AppleIAPBridge& AppleIAPBridge::Instance()
{
    // The class has no fields, so one compile-time constant can serve all callers.
    static constexpr AppleIAPBridge instance;
    return instance;
}

void AppleIAPBridge::Initialize(const std::vector<std::string>&, const Action<>&,
                                const Action<PurchaseErrorCode>& onInitializeFailed) const
{
    onInitializeFailed.CallIfSet(PurchaseErrorCode::PlatformNotSupported);
}

void AppleIAPBridge::PurchaseProduct(const std::string& productId,
                                     const Action<const std::string&, const std::string&>&,
                                     const Action<const std::string&, PurchaseErrorCode>& onPurchaseFailed) const
{
    onPurchaseFailed.CallIfSet(productId, PurchaseErrorCode::PlatformNotSupported);
}

void AppleIAPBridge::QueryPendingPurchases(const Action<const Purchases&>& onPendingPurchasesFound) const
{
    // The empty list counts as an answer, so code that waits for this callback can carry on.
    onPendingPurchasesFound.CallIfSet({});
}

void AppleIAPBridge::ConfirmPurchase(const std::string&, const Action<>&,
                                     const Action<PurchaseErrorCode>& onConfirmFailed) const
{
    onConfirmFailed.CallIfSet(PurchaseErrorCode::PlatformNotSupported);
}

} // namespace Veltra::Bridge
