#pragma once

#include "Engine/Analytics/EventProperties.h"
#include "Engine/Base/Ref.h"

#include <cstdint>
#include <memory>

namespace Veltra {

class SceneObject;

/// Hears how an initialisation ended, on any thread.
class IAttributionInitializeCallback {
public:
    virtual ~IAttributionInitializeCallback() = default;

    virtual void onFailed(std::string errorMsg) = 0;
    virtual void onSuccess(std::optional<EventProperties> responseJson) = 0;
};

/// What the framework asks of a user-acquisition attribution SDK: `Start`, then one of the two initialisations, then
/// reports. `HttpAttributionSdk` serves unless a vendor's is installed. Main thread only, and nothing blocks.
class AttributionSdk {
public:
    using Callback = std::shared_ptr<IAttributionInitializeCallback>;

    enum class RunMode : int32_t { Normal, Debug };

    /// The bits of `EnableAutoTrack`.
    static constexpr uint32_t MiniAppShow = 256, MiniAppHide = 512, MiniAppShare = 1024, MiniAppAddToFavourites = 2048;

    struct StartOptions {
        std::string AccessToken;
        std::string ClientId;
        RunMode Mode = RunMode::Normal;
        std::string Channel;
        /// The phone's identifiers that the SDK may read.
        bool CollectImei = false;
        bool CollectOaid = false;
        bool CollectAndroidId = false;
        bool CollectMacAddress = false;
    };

    struct AppPlayer {
        std::string ClientId;
        std::string NickName;
        int32_t Version = 0;
        std::string OpenId;
        bool SynchronousAttribution = false;
    };

    struct IosPlayer {
        bool UseAttributionService = false;
        std::string ClientId;
        std::string Caid;
        bool SynchronousAttribution = false;
        std::string Channel;
    };

    static AttributionSdk& Current();
    /// Before the first use.
    static void Install(std::shared_ptr<AttributionSdk> sdk);

    virtual ~AttributionSdk() = default;

    /// Adds the component through which the SDK follows the app's life.
    virtual void AttachRuntime(const Ref<SceneObject>& host) = 0;
    /// An absence shorter than this does not count as a new visit.
    virtual void SetSilentPeriod(int32_t seconds) = 0;
    virtual void Start(const StartOptions& options) = 0;
    virtual void EnableAutoTrack(uint32_t events, const EventProperties& properties) = 0;
    virtual std::string CurrentChannel() = 0;

    /// Either may be called again after a failure.
    virtual void Initialize(const AppPlayer& player, Callback callback) = 0;
    virtual void InitializeIos(const IosPlayer& player, Callback callback) = 0;

    /// Ties the player to the product analytics' ids.
    virtual void BindAnalyticsAccount(const std::string& accountId, const std::string& distinctId) = 0;
    virtual void Flush() = 0;

    virtual void ReportCreateRole(const std::string& nickName) = 0;
    virtual void ReportRegister() = 0;
    virtual void ReportTutorialFinish() = 0;
    virtual void ReportPurchase(int32_t amount) = 0;
    virtual void ReportUpdateLevel(int32_t level, int32_t power) = 0;
    virtual void ReportShare(const std::string& target, const EventProperties& properties) = 0;
};

} // namespace Veltra
