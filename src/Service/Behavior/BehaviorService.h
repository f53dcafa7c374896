#pragma once

#include "Core/Manager/Singleton.h"
#include "Engine/Base/Fields.h"
#include "Service/Behavior/BehaviorKey.h"
#include "Service/Behavior/BehaviorProviders.h"
#include "Service/Behavior/BehaviorRequests.h"

#include <vector>

namespace Veltra::Service {

struct BehaviorEntry {
    std::string key;
    std::string val;
    std::string ext;
    VELTRA_FIELDS(BehaviorEntry, (), key, val, ext)
};

/// The stored form of the queue.
struct BehaviorEntryList {
    std::vector<BehaviorEntry> entries;
    VELTRA_FIELDS(BehaviorEntryList, (), entries)
};

/// Queues what the player does and uploads it to the log server in batches. An event stays in the stored queue until
/// the server has taken it, so it outlasts failures and restarts, and after a kill it may be sent twice.
/// Main thread only.
class BehaviorService : public Core::Singleton<BehaviorService> {
public:
    static constexpr size_t FlushThreshold = 10;
    static constexpr const char* KEY_PENDING_QUEUE = "Behavior_PendingQueue";

    /// The providers are asked anew for each upload.
    BehaviorService& WithConfigProvider(std::shared_ptr<IBehaviorConfigProvider> provider);
    BehaviorService& WithLogicProvider(std::shared_ptr<IBehaviorLogicProvider> provider);

    /// Loads the stored queue; only the first call counts. Throws `InvalidOperationError` without a configuration
    /// provider.
    void Init();

    /// Queues the event, and flushes once `FlushThreshold` are waiting. Dropped before `Init`, or with an empty key.
    void Report(const std::string& key, const std::string& val, const std::string& ext = "");

    void ReportLogin() { Report(BehaviorKey::Login, "1"); }
    void ReportLogout() { Report(BehaviorKey::Logout, "1"); }
    void ReportReg() { Report(BehaviorKey::Reg, "1"); }
    void ReportLoadFinish() { Report(BehaviorKey::LoadFinish, "1"); }
    void ReportGuide(int32_t step) { Report(BehaviorKey::Guide, ToText(step)); }
    void ReportPay(int32_t productId, int32_t amountFen)
    {
        Report(BehaviorKey::Pay, ToText(amountFen), ToText(productId));
    }
    void ReportOrder(int32_t orderId) { Report(BehaviorKey::Order, ToText(orderId)); }
    void ReportUpLevel(int32_t level) { Report(BehaviorKey::UpLevel, ToText(level)); }
    void ReportBuild(int32_t buildId) { Report(BehaviorKey::Build, ToText(buildId)); }
    void ReportOnlineTime(int64_t timeMs) { Report(BehaviorKey::OnlineTime, ToText(timeMs)); }
    void ReportGetCard() { Report(BehaviorKey::GetCard, "1"); }
    /// `type` is one of `BehaviorSpendDiamondType`.
    void ReportSpendDiamond(const std::string& type, int32_t amount)
    {
        Report(BehaviorKey::SpendDiamond, ToText(amount), type);
    }
    void ReportShare() { Report(BehaviorKey::Share, "1"); }
    void ReportFavorites() { Report(BehaviorKey::Favorites, "1"); }
    void ReportShortcut() { Report(BehaviorKey::Shortcut, "1"); }
    void ReportNavigate() { Report(BehaviorKey::Navigate, "1"); }
    void ReportBrowseShop() { Report(BehaviorKey::BrowseShop, "1"); }
    void ReportGameClub(int32_t giftType) { Report(BehaviorKey::GameClub, ToText(giftType)); }
    void ReportBrowseActivity(int32_t actId) { Report(BehaviorKey::BrowseActivity, ToText(actId)); }

    /// For the framework; game code leaves this to `Report`. Uploads all that is waiting. While an upload is under
    /// way it does nothing, and calls neither callback.
    void Flush(Action<> success = {}, Core::HttpFailure failure = {});

private:
    bool checkInitialized() const;
    bool isFlushing() const { return _batchSize > 0; }
    size_t waitingCount() const { return _queue.entries.size() - _batchSize; }
    std::shared_ptr<BehaviorRequestBatch> makeBatchRequest();
    void dropUploadedBatch();
    void saveQueue() const;

    bool _isInitialized = false;
    BehaviorParam _param;
    BehaviorEntryList _queue;
    /// How many entries at the front of the queue are being uploaded.
    size_t _batchSize = 0;
    std::shared_ptr<IBehaviorLogicProvider> _logicProvider;
    std::shared_ptr<IBehaviorConfigProvider> _configProvider;
};

} // namespace Veltra::Service
