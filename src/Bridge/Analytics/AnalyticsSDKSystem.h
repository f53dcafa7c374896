#pragma once

#include "Bridge/Analytics/IAnalyticsDataProvider.h"
#include "Core/Manager/Singleton.h"
#include "Engine/Analytics/AnalyticsSdk.h"

namespace Veltra::Bridge {

/// The one door to product analytics. Main thread only.
///
///     AnalyticsSDKSystem::I().Add("level", 3).Add("won", true).SendTrack("level_end");
class AnalyticsSDKSystem : public Core::Singleton<AnalyticsSDKSystem> {
public:
    AnalyticsSDKSystem& WithDataProvider(std::shared_ptr<IAnalyticsDataProviderAOT> provider);
    AnalyticsSDKSystem& WithDataProvider(std::shared_ptr<IAnalyticsDataProviderHOT> provider);

    /// Starts the SDK from the launcher's provider, once. A failure is logged, and the next call tries again.
    void Init();
    /// Has the SDK record the app's installation, starts and ends.
    void StartAutoTrack() const;
    void Login(const std::string& env, const std::string& account);

    /// Sets a property of the next event, whoever sends it.
    AnalyticsSDKSystem& Add(const std::string& key, AnyValue value);

    /// Sends the event, also before `Init`. Once the game has given its provider, the client's and the player's
    /// properties are added where `Add` has not set them. An exception from a getter or the SDK passes on, and the
    /// next event starts clean all the same.
    void SendTrack(const std::string& eventName);

    /// "0" until `Login`.
    const std::string& AccountId() const { return _accountId; }
    std::string DeviceID() const;
    std::string DistinctId() const;
    /// Whole hours ahead of UTC, rounded towards zero.
    int32_t ZoneOffset() const;

private:
    void addCommonProperties(EventProperties& properties) const;

    bool _isInitialized = false;
    std::string _accountId = "0";
    std::string _env;
    std::shared_ptr<IAnalyticsDataProviderAOT> _dataProviderAOT;
    std::shared_ptr<IAnalyticsDataProviderHOT> _dataProviderHOT;
    EventProperties TrackDict;
};

} // namespace Veltra::Bridge
