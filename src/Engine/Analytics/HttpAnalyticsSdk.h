#pragma once

#include "Engine/Analytics/AnalyticsSdk.h"
#include "Engine/Analytics/EventUploader.h"

namespace Veltra {

/// Veltra's own analytics SDK. It posts the batches of an `EventUploader` to `BatchRoute` under the receiver's address,
/// with the app id in the header "X-App-Id". Each event carries "device_id", "distinct_id" and "account_id" (null
/// before a login). The automatic events are "app_install", "app_start" and "app_end".
class HttpAnalyticsSdk final : public AnalyticsSdk, public std::enable_shared_from_this<HttpAnalyticsSdk> {
public:
    static constexpr const char* BatchRoute = "/analytics/batch";

    /// With an empty address, events go on being held.
    void Start(const std::string& appId, const std::string& receiverUrl) override;
    /// Logs the names of events, never their properties.
    void SetLogEnabled(bool isEnabled) override { _isLogEnabled = isEnabled; }
    void SetSuperProperties(const EventProperties& properties) override;
    void Login(const std::string& accountId) override { _accountId = accountId; }
    /// Only the first call counts.
    void EnableAutoTrack(uint32_t events) override;
    void Track(const std::string& eventName, const EventProperties& properties) override;
    std::string DeviceId() override;
    std::string DistinctId() override { return DeviceId(); }

private:
    void trackInstallOnce();
    void setInForeground(bool isInForeground);

    const std::shared_ptr<EventUploader> _uploader = std::make_shared<EventUploader>();
    EventProperties _superProperties;
    std::optional<std::string> _accountId;
    bool _isLogEnabled = false;
    uint32_t _autoEvents = 0;
    /// The real time at which the app came to the foreground; none while it is not there.
    std::optional<double> _shownAt;
};

} // namespace Veltra
