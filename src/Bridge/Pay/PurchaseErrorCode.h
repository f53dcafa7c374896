#pragma once

#include "Engine/Base/Enum.h"
#include <cstdint>

namespace Veltra::Bridge {

enum class PurchaseErrorCode : int32_t {
    Success = 0,
    NotInitialized = 10001,
    ProductNotFound = 10002,
    ProductNotAvailable = 10003,
    InitializeFailed = 10004,
    PurchaseCancelled = 10005,
    PurchaseFailed = 10006,
    PurchaseProductNotFound = 10007,
    PurchasePaymentDeclined = 10008,
    PurchaseUnknownError = 10009,
    RestoreNotSupported = 10010,
    RestoreExtensionNotInitialized = 10011,
    RestoreMethodNotFound = 10012,
    RestoreAppleExtensionUnavailable = 10013,
    RestoreFailed = 10014,
    RestoreIOSOnly = 10015,
    PaymentIdNotFound = 10016,
    PlatformNotSupported = 10017,
};
VELTRA_ENUM(PurchaseErrorCode, Success, NotInitialized, ProductNotFound, ProductNotAvailable, InitializeFailed,
            PurchaseCancelled, PurchaseFailed, PurchaseProductNotFound, PurchasePaymentDeclined, PurchaseUnknownError,
            RestoreNotSupported, RestoreExtensionNotInitialized, RestoreMethodNotFound,
            RestoreAppleExtensionUnavailable, RestoreFailed, RestoreIOSOnly, PaymentIdNotFound, PlatformNotSupported)

} // namespace Veltra::Bridge
