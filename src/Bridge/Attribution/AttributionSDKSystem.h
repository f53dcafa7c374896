#pragma once

#include "Bridge/Attribution/IAttributionDataProvider.h"
#include "Core/Manager/Singleton.h"
#include "Engine/Analytics/EventProperties.h"
#include "Engine/Async/Task.h"
#include <deque>

namespace Veltra::Bridge {

/// Starts the attribution SDK and hands it the game's marketing milestones. Every step is mirrored by a "ge_" event in
/// the product analytics. Main thread only.
class AttributionSDKSystem : public Core::Singleton<AttributionSDKSystem> {
public:
    static constexpr int32_t MaxInitRetry = 3;
    static constexpr size_t MaxPendingEvents = 16;

    AttributionSDKSystem& WithDataProvider(std::shared_ptr<IAttributionDataProvider> provider);

    /// Starts the SDK, once, and begins its initialisation; that is tried again 2, 4 and 6 seconds after its failures.
    /// With an empty argument or after an exception, which is logged, it may be called again. The token is never
    /// logged.
    void Init(const std::string& openId, const std::string& accessToken);

    // Until the SDK is initialised, the newest `MaxPendingEvents` of these wait for it.
    void ReportMPCreateRole();
    void ReportMPRegister();
    void ReportMpTutorialFinish();
    void ReportMPPurchase(int32_t amount);
    void ReportMpUpdateLevel(int32_t level, int32_t power);
    void ReportMpShare(const std::string& target, const EventProperties& properties = {});

    // For `InitializeCallbackImpl`.
    void DoInitializeSucceeded();
    void RetryInitialize();

private:
    Task<> initialize();
    Task<> retryLater(int32_t attempt);
    void announce(const char* eventName, const char* operation) const;
    void sendOrQueue(Action<> report);
    AttributionLogicData logicData() const;

    bool _isSDKInit = false;
    int32_t _initRetryCount = 0;
    std::shared_ptr<IAttributionDataProvider> _dataProvider;
    bool _isInitialized = false;
    std::deque<Action<>> _pendingEvents;
};

} // namespace Veltra::Bridge
