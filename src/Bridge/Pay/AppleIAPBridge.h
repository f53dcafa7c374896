#pragma once

#include "Bridge/Pay/PurchaseErrorCode.h"
#include "Engine/Base/Delegate.h"
#include <string>
#include <vector>

namespace Veltra::Bridge {

/// App Store purchases. This build has no store: nothing is pending, and everything else fails at once with
/// `PlatformNotSupported`. Callbacks may be empty.
class AppleIAPBridge {
public:
    /// Pairs of product id and transaction id.
    using Purchases = std::vector<std::pair<std::string, std::string>>;

    static const AppleIAPBridge& Instance();

    void Initialize(const std::vector<std::string>& productIds, const Action<>& onInitialized,
                    const Action<PurchaseErrorCode>& onInitializeFailed) const;
    /// Both callbacks take the product id first; a success adds the transaction id.
    void PurchaseProduct(const std::string& productId,
                         const Action<const std::string&, const std::string&>& onPurchaseSuccess,
                         const Action<const std::string&, PurchaseErrorCode>& onPurchaseFailed) const;
    void QueryPendingPurchases(const Action<const Purchases&>& onPendingPurchasesFound) const;
    void ConfirmPurchase(const std::string& transactionId, const Action<>& onConfirmSuccess,
                         const Action<PurchaseErrorCode>& onConfirmFailed) const;
};

} // namespace Veltra::Bridge
