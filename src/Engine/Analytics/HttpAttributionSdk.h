#pragma once

#include "Engine/Analytics/AttributionSdk.h"
#include "Engine/Analytics/EventUploader.h"

namespace Veltra {

/// Veltra's own attribution SDK, which talks to the address in the setting VELTRA_ATTRIBUTION_URL with the access token
/// in the header "X-Access-Token". An initialisation posts the player to `InitializeRoute` and succeeds on an answer
/// `{"code": 0}`; only then do the batches of an `EventUploader` go to `BatchRoute`.
///
/// It reads none of the phone's identifiers. Of the automatic events it has "show" and "hide"; the other two need a
/// mini-game host.
class HttpAttributionSdk final : public AttributionSdk, public std::enable_shared_from_this<HttpAttributionSdk> {
public:
    static constexpr const char* InitializeRoute = "/attribution/initialize";
    static constexpr const char* BatchRoute = "/attribution/batch";

    void AttachRuntime(const Ref<SceneObject>& host) override;
    void SetSilentPeriod(int32_t seconds) override { _silentPeriod = seconds; }
    void Start(const StartOptions& options) override { _options = options; }
    void EnableAutoTrack(uint32_t events, const EventProperties& properties) override;
    std::string CurrentChannel() override { return _options.Channel; }

    void Initialize(const AppPlayer& player, Callback callback) override;
    void InitializeIos(const IosPlayer& player, Callback callback) override;

    void BindAnalyticsAccount(const std::string& accountId, const std::string& distinctId) override;
    void Flush() override { _uploader->Flush(); }

    void ReportCreateRole(const std::string& nickName) override { report("create_role", {{"nickname", nickName}}); }
    void ReportRegister() override { report("register", {}); }
    void ReportTutorialFinish() override { report("tutorial_finish", {}); }
    void ReportPurchase(int32_t amount) override { report("purchase", {{"amount", amount}}); }
    void ReportUpdateLevel(int32_t level, int32_t power) override;
    void ReportShare(const std::string& target, const EventProperties& properties) override;

private:
    Task<> initialize(std::string clientId, EventProperties player, Callback callback);
    Task<EventProperties> postPlayer(EventProperties player);
    void report(const std::string& eventName, const EventProperties& properties);
    void onPause(bool isPaused);
    WebHeaders headers() const;

    const std::shared_ptr<EventUploader> _uploader = std::make_shared<EventUploader>();
    StartOptions _options;
    int32_t _silentPeriod = 0;
    uint32_t _autoEvents = 0;
    EventProperties _autoProperties;
    double _hiddenAt = 0;
};

} // namespace Veltra
