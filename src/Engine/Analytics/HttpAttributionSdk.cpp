/*
 * Registers the player with the attribution server and reports events through an `EventUploader`.
 * Reports made before a successful initialisation are only held, since `initialize` starts the
 * uploader after the server has accepted the player. `Start` has to come first, because the access
 * token, channel and mode are read from `_options`. Pauses arrive through a component on the host
 * object and become "show" and "hide" events.
 */
#include "Engine/Analytics/HttpAttributionSdk.h"

#include "Engine/Base/Strings.h"
#include "Engine/Host/Device.h"
#include "Engine/Host/Settings.h"
#include "Engine/Host/Time.h"
#include "Engine/Json/Json.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra {
namespace {

constexpr auto InitializeTimeout = std::chrono::seconds(10);

// Passes the engine's pause notices on to the SDK, which is not a component itself.
struct AttributionRuntime final : Component {
    Action<bool> Paused;

    void OnPause(bool isPaused) override { Paused.CallIfSet(isPaused); }
};

std::string urlOf(const char* route)
{
    return std::string(Strings::TrimEnd(Settings::Get("VELTRA_ATTRIBUTION_URL"), "/")) + route;
}

} // namespace

void HttpAttributionSdk::AttachRuntime(const Ref<SceneObject>& host)
{
    // Pause notices would end with the first scene change if the host went with its scene.
    host->KeepAcrossScenes();
    host->AddComponent<AttributionRuntime>()->Paused = {this, &HttpAttributionSdk::onPause};
}

void HttpAttributionSdk::EnableAutoTrack(uint32_t events, const EventProperties& properties)
{
    // Holds just the bits that were off before. Going from 256 to 768 adds 512 alone, so "show" is
    // not reported a second time.
    const uint32_t added = events & ~std::exchange(_autoEvents, events);
    _autoProperties = properties;
    if (added & MiniAppShow)
        report("show", _autoProperties);
}

void HttpAttributionSdk::Initialize(const AppPlayer& player, Callback callback)
{
    const EventProperties fields{{"nickname", player.NickName},
                                 {"version", player.Version},
                                 {"open_id", player.OpenId},
                                 {"synchronous", player.SynchronousAttribution},
                                 {"channel", _options.Channel}};
    initialize(player.ClientId, fields, std::move(callback)).Forget();
}

void HttpAttributionSdk::InitializeIos(const IosPlayer& player, Callback callback)
{
    // The channel comes from the player here, whereas `Initialize` takes it from the start
    // options.
    const EventProperties fields{{"attribution_service", player.UseAttributionService},
                                 {"caid", player.Caid},
                                 {"synchronous", player.SynchronousAttribution},
                                 {"channel", player.Channel}};
    initialize(player.ClientId, fields, std::move(callback)).Forget();
}

void HttpAttributionSdk::BindAnalyticsAccount(const std::string& accountId, const std::string& distinctId)
{
    report("bind_analytics", {{"account_id", accountId}, {"distinct_id", distinctId}});
}

void HttpAttributionSdk::ReportUpdateLevel(int32_t level, int32_t power)
{
    report("update_level", {{"level", level}, {"power", power}});
}

void HttpAttributionSdk::ReportShare(const std::string& target, const EventProperties& properties)
{
    EventProperties all = properties;
    // Set last, so it replaces any "target" among the given properties.
    all.Set("target", target);
    report("share", all);
}

Task<> HttpAttributionSdk::initialize(std::string clientId, EventProperties player, Callback callback)
{
    player.Set("client_id", clientId);
    player.Set("device_id", Device::UniqueId());
    player.Set("debug", _options.Mode == RunMode::Debug);

    EventProperties answer;
    try {
        answer = co_await postPlayer(std::move(player));
    } catch (const CancelledError&) {
        throw;
    } catch (const Error& error) {
        callback->onFailed(error.what());
        co_return;
    }
    // Taken over only on success, so a failed attempt leaves the former id in place. Events carry
    // the id that was current when they were reported, even if they are sent later.
    _options.ClientId = clientId;
    _uploader->Start({.Url = urlOf(BatchRoute), .Headers = headers(), .QueueFileName = "attribution-queue.json"});
    callback->onSuccess(std::move(answer));
}

Task<EventProperties> HttpAttributionSdk::postPlayer(EventProperties player)
{
    WebRequest request({.Method = WebMethod::Post,
                        .Url = urlOf(InitializeRoute),
                        .Headers = headers(),
                        .Body = Json::Write(player),
                        .Timeout = InitializeTimeout});
    const WebResponse response = co_await request.Send();
    if (!response.IsSuccess())
        throw IoError(response.ErrorText);
    const JsonValue answer = JsonValue::Parse(response.Body);
    // A successful HTTP status is not enough: an answer of `{"code": 3}` fails with "refused with
    // code 3".
    if (const int32_t code = answer["code"].AsInt32(); code != 0)
        throw Error(Format("refused with code {0}", code));
    co_return Json::FromValue<EventProperties>(answer);
}

void HttpAttributionSdk::report(const std::string& eventName, const EventProperties& properties)
{
    _uploader->Add(eventName, {{"device_id", Device::UniqueId()}, {"client_id", _options.ClientId}}, properties);
}

void HttpAttributionSdk::onPause(bool isPaused)
{
    // Noted whether or not "hide" is tracked, as the silent period is measured from it.
    if (isPaused)
        _hiddenAt = Time::Now(Clock::Real);
    if (isPaused && (_autoEvents & MiniAppHide))
        report("hide", _autoProperties);
    // With a silent period of 30 seconds and a pause at second 100, a return at 120 reports
    // nothing and one at 131 reports "show". The "hide" above is reported however short the
    // absence.
    if (!isPaused && (_autoEvents & MiniAppShow) && Time::HasReached(Clock::Real, _hiddenAt + _silentPeriod))
        report("show", _autoProperties);
}

WebHeaders HttpAttributionSdk::headers() const
{
    return {{"Content-Type", "application/json"}, {"X-Access-Token", _options.AccessToken}};
}

} // namespace Veltra
