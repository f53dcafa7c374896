#pragma once

#include "Engine/Analytics/EventProperties.h"

#include <cstdint>
#include <memory>

namespace Veltra {

/// What the framework asks of a product-analytics SDK. `HttpAnalyticsSdk` serves unless a vendor's is installed.
/// Main thread only, and nothing blocks.
class AnalyticsSdk {
public:
    /// The bits of `EnableAutoTrack`.
    static constexpr uint32_t AppStart = 1, AppEnd = 2, AppInstall = 32;

    static AnalyticsSdk& Current();
    /// Before the first event.
    static void Install(std::shared_ptr<AnalyticsSdk> sdk);

    virtual ~AnalyticsSdk() = default;

    /// Nothing leaves the device before this; every other operation already works.
    virtual void Start(const std::string& appId, const std::string& receiverUrl) = 0;
    virtual void SetLogEnabled(bool isEnabled) = 0;

    /// Merges these into the properties that every later event carries, unless it has its own of that name.
    virtual void SetSuperProperties(const EventProperties& properties) = 0;
    virtual void Login(const std::string& accountId) = 0;

    virtual void EnableAutoTrack(uint32_t events) = 0;
    virtual void Track(const std::string& eventName, const EventProperties& properties) = 0;

    virtual std::string DeviceId() = 0;
    /// Tells the player apart before a login.
    virtual std::string DistinctId() = 0;
};

} // namespace Veltra
