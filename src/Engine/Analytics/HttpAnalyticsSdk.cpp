/*
 * Turns calls and app state changes into events and hands them to an `EventUploader`, which holds
 * them until `Start` gives it an address. `Track` is the single way out, for automatic events too,
 * so all carry the same ids and super properties. Visits are followed through `_shownAt`, which is
 * set exactly while the app counts as in the foreground.
 */
#include "Engine/Analytics/HttpAnalyticsSdk.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Device.h"
#include "Engine/Host/PreferenceStore.h"
#include "Engine/Host/Time.h"

#include <cmath>

namespace Veltra {
namespace {

constexpr const char* InstallTrackedKey = "Analytics_InstallTracked";

} // namespace

void HttpAnalyticsSdk::Start(const std::string& appId, const std::string& receiverUrl)
{
    if (receiverUrl.empty())
        return;
    _uploader->Start({.Url = std::string(Strings::TrimEnd(receiverUrl, "/")) + BatchRoute,
                      .Headers = {{"X-App-Id", appId}},
                      .QueueFileName = "analytics-queue.json"});
}

void HttpAnalyticsSdk::SetSuperProperties(const EventProperties& properties)
{
    for (const auto& [key, value] : properties)
        _superProperties.Set(key, value);
}

void HttpAnalyticsSdk::EnableAutoTrack(uint32_t events)
{
    if (_autoEvents != 0)
        return;
    _autoEvents = events;
    // Comes before the foreground check, so that on a first run "app_install" precedes
    // "app_start".
    if (events & AppInstall)
        trackInstallOnce();
    setInForeground(!Application::IsPaused());
    Application::PauseChanged().Add({this, [this](bool isPaused) { setInForeground(!isPaused); }});
    Application::Quitting().Add({this, [this] { setInForeground(false); }});
}

void HttpAnalyticsSdk::Track(const std::string& eventName, const EventProperties& properties)
{
    if (_isLogEnabled)
        Log::Info("[Analytics] " + eventName);
    EventProperties merged = _superProperties;
    // Set after the super properties, so the event's own value wins where names meet.
    for (const auto& [key, value] : properties)
        merged.Set(key, value);
    _uploader->Add(eventName, {{"device_id", DeviceId()}, {"distinct_id", DistinctId()}, {"account_id", _accountId}},
                   merged);
}

std::string HttpAnalyticsSdk::DeviceId()
{
    return Device::UniqueId();
}

void HttpAnalyticsSdk::trackInstallOnce()
{
    if (PreferenceStore::HasKey(InstallTrackedKey))
        return;
    Track("app_install", {});
    PreferenceStore::SetInt(InstallTrackedKey, 1);
}

void HttpAnalyticsSdk::setInForeground(bool isInForeground)
{
    // Repeated notices change nothing: a pause followed by quitting gives one "app_end".
    if (isInForeground == _shownAt.has_value())
        return;
    const double now = Time::Now(Clock::Real);
    if (isInForeground && (_autoEvents & AppStart))
        Track("app_start", {});
    // The check above ensures that `_shownAt` is set here. Shown at second 12.5 and left at 14
    // gives 1500 ms.
    if (!isInForeground && (_autoEvents & AppEnd))
        Track("app_end", {{"duration_ms", std::lround((now - *_shownAt) * 1000)}});
    _shownAt = isInForeground ? std::optional(now) : std::nullopt;
}

} // namespace Veltra
