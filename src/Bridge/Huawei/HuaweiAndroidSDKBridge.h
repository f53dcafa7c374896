#pragma once

#include "Engine/Async/CompletionSource.h"
#include "Engine/Native/Native.h"
#include "Engine/Scene/Component.h"

namespace Veltra::Bridge {

/// Sign-in and purchases of the Huawei store, through the app's activity. Main thread only.
///
/// Each awaited operation runs once at a time and has no time limit. Being busy, a failure answer, an answer that
/// cannot be read and a build without the activity come back as a failed `Result` and no record; only an exception
/// from the activity fails the task.
class HuaweiAndroidSDKBridge : public Component, public INativeMessageReceiver {
public:
    static constexpr const char* OBJ_NAME = "HuaweiAndroidSDKBridge";

    struct Result {
        bool succ = false;
        std::string err;

        /// `err` as a number, or 0.
        int32_t GetCode() const;
    };

    struct UserInfo {
        std::string authorizationCode;
        std::string avatarUri;
        std::string displayName;
        std::string openId;
        std::string unionId;
        std::string playerId;
        int32_t level = 0;
        std::string imageUrl;
        std::string signTs;
        std::string playerSign;
        VELTRA_FIELDS(UserInfo, (), authorizationCode, avatarUri, displayName, openId, unionId, playerId, level,
                      imageUrl, signTs, playerSign)
    };

    struct PurchaseData {
        std::string orderId;
        std::string packageName;
        std::string productId;
        int64_t purchaseTime = 0;
        int32_t purchaseState = 0;
        std::string purchaseToken;
        std::string developerPayload;
        int32_t consumptionState = 0;
        int32_t confirmed = 0;
        int32_t purchaseType = 0;
        std::string currency;
        int32_t price = 0;
        std::string country;
        VELTRA_FIELDS(PurchaseData, (), orderId, packageName, productId, purchaseTime, purchaseState, purchaseToken,
                      developerPayload, consumptionState, confirmed, purchaseType, currency, price, country)
    };

    class PurchaseResult {
    public:
        /// The order as the store signed it, for the backend to verify.
        std::string data;
        std::string signature;
        VELTRA_FIELDS(PurchaseResult, (), data, signature)

        /// `data`, read at the first call. An order that cannot be read is logged and comes out empty.
        const PurchaseData& Data() const;

    private:
        mutable std::optional<PurchaseData> _parsed;
    };

    /// The record is there exactly when the result is a success.
    template <class Record>
    using Outcome = std::pair<Result, std::optional<Record>>;

    /// Takes the store's text and answers whether to quit.
    using ExitPredicate = Delegate<bool(const std::string&)>;

    /// The scene's, or a new one.
    static HuaweiAndroidSDKBridge& Instance();

    bool IsInited() const { return _isInited; }
    /// Of the last successful `Login`; `LogOut` leaves it.
    const std::optional<UserInfo>& userInfo() const { return _userInfo; }
    bool IsPruchaseInProgress() const { return tcsPurchase.has_value(); }
    bool IsQueryPendingInProgress() const { return tcsQueryPending.has_value(); }

    Task<Result> Init();
    Task<Outcome<UserInfo>> Login();
    void LogOut() const;
    /// Needs a `Login`.
    void SavePlayerRole(const std::string& roleId, const std::string& roleName, const std::string& serverId,
                        const std::string& serverName) const;

    Task<Outcome<PurchaseResult>> Purchase(const std::string& productId, const std::string& payload);
    void Consume(const std::string& orderid, const std::string& purchaseToken) const;
    Task<Outcome<std::vector<PurchaseResult>>> QueryPendingOrders();

    /// When the store asks the game to exit, all of these are asked and the last one decides. With none, it quits.
    std::vector<ExitPredicate> onSDKTryToExitGame;

    /// The activity's answers: "onSDKInitSuccess", "onSDKInitFailed" and so on, and "onSDKExitGame".
    bool OnNativeMessage(const std::string& method, const std::string& text) override;

private:
    struct Answer {
        bool IsSuccess = false;
        std::string Text;
    };
    using Pending = std::optional<CompletionSource<Answer>>;
    struct Operation;

    static const Operation InitOperation, LoginOperation, PurchaseOperation, QueryPendingOperation;

    /// False when there is no activity.
    static bool callNativeMethod(const std::string& apiName, const NativeArguments& arguments = {});

    Task<Answer> ask(Operation operation, NativeArguments arguments);
    template <class Record>
    Task<Outcome<Record>> askFor(Operation operation, NativeArguments arguments);
    void onSDKExitGame(const std::string& text) const;

    bool _isInited = false;
    std::optional<UserInfo> _userInfo;
    Pending tcsInit;
    Pending tcsLogin;
    Pending tcsPurchase;
    Pending tcsQueryPending;
};

} // namespace Veltra::Bridge
