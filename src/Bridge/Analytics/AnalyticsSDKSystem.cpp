/*
 * Gathers event properties and passes events and the player's identity to the analytics SDK. `Add`
 * fills the shared `TrackDict`; `SendTrack` takes all of it, tops it up from the providers and
 * sends it. `Init` needs the AOT provider, and until the HOT one is given, events carry just what
 * `Add` has set.
 */
#include "Bridge/Analytics/AnalyticsSDKSystem.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Base/OutsideText.h"

namespace Veltra::Bridge {

AnalyticsSDKSystem& AnalyticsSDKSystem::WithDataProvider(std::shared_ptr<IAnalyticsDataProviderAOT> provider)
{
    _dataProviderAOT = std::move(provider);
    return *this;
}

AnalyticsSDKSystem& AnalyticsSDKSystem::WithDataProvider(std::shared_ptr<IAnalyticsDataProviderHOT> provider)
{
    _dataProviderHOT = std::move(provider);
    return *this;
}

void AnalyticsSDKSystem::Init()
{
    if (_isInitialized) {
        VLOG_WARNING("[AnalyticsSDKSystem] Already initialized, skipping.");
        return;
    }
    if (!_dataProviderAOT) {
        VLOG_ERROR("[AnalyticsSDKSystem] Init failed: AOT provider is null");
        return;
    }
    try {
        const AnalyticsConfigData config = _dataProviderAOT->ConfigData();
        AnalyticsSdk& sdk = AnalyticsSdk::Current();
        sdk.Start(config.AppId, config.ApiUrl);
        sdk.SetLogEnabled(config.EnableAnalyticsLog);
        // `_env` is whatever an earlier `Login` stored; a later `Login` sets the `env` property
        // anew.
        sdk.SetSuperProperties({{"os", ""}, {"ip", ""}, {"env", _env}, {"version", config.Version}});
        // Set last, so an exception in any step above leaves it false.
        _isInitialized = true;
    } catch (const std::exception& error) {
        VLOG_ERROR(Format("[AnalyticsSDKSystem] Init exception: {0}", error));
    }
}

void AnalyticsSDKSystem::StartAutoTrack() const
{
    AnalyticsSdk::Current().EnableAutoTrack(AnalyticsSdk::AppStart | AnalyticsSdk::AppEnd | AnalyticsSdk::AppInstall);
}

void AnalyticsSDKSystem::Login(const std::string& env, const std::string& account)
{
    _env = env;
    _accountId = account;
    AnalyticsSdk::Current().Login(account);
    AnalyticsSdk::Current().SetSuperProperties({{"env", env}});
    VLOG_CYAN("[AnalyticsSDKSystem] Login: env=" + env + ", account=" + OutsideText(account));
}

AnalyticsSDKSystem& AnalyticsSDKSystem::Add(const std::string& key, AnyValue value)
{
    TrackDict.Set(key, std::move(value));
    return *this;
}

void AnalyticsSDKSystem::SendTrack(const std::string& eventName)
{
    // `TrackDict` is emptied before the getters run, so an `Add` made inside one of them belongs
    // to the next event.
    EventProperties properties = std::exchange(TrackDict, {});
    if (_dataProviderHOT)
        addCommonProperties(properties);
    AnalyticsSdk::Current().Track(eventName, properties);
}

std::string AnalyticsSDKSystem::DeviceID() const
{
    return AnalyticsSdk::Current().DeviceId();
}

std::string AnalyticsSDKSystem::DistinctId() const
{
    return AnalyticsSdk::Current().DistinctId();
}

int32_t AnalyticsSDKSystem::ZoneOffset() const
{
    const DateTime now = DateTime::Now();
    const int64_t secondsAhead = now.WithZone(DateTime::Zone::Utc).ToUnixSeconds() - now.ToUnixSeconds();
    // Integer division drops the part hour: 19800 seconds give 5, and -12600 give -3.
    return static_cast<int32_t>(secondsAhead / 3600);
}

void AnalyticsSDKSystem::addCommonProperties(EventProperties& properties) const
{
    // A value from `Add` wins: after `Add("user_level", 3)` the event carries 3 even if the getter
    // says 7. The getter is called all the same, because the argument is evaluated before the
    // check.
    const auto addUnlessSet = [&properties](const std::string& key, AnyValue value) {
        if (!properties.Contains(key))
            properties.Set(key, std::move(value));
    };
    const auto count = [](const Delegate<int32_t()>& getter) { return getter ? getter() : 0; };

    const AnalyticsLogicData logic = _dataProviderHOT->LogicData();
    // Without the launcher's provider these two properties are left out, and the player's are
    // still added.
    if (_dataProviderAOT) {
        const AnalyticsConfigData config = _dataProviderAOT->ConfigData();
        addUnlessSet("client_type", config.ClientType);
        addUnlessSet("issue_channel", config.IssueChannel);
    }
    // A missing getter and one that returns nothing both give the text "0", whereas the counts
    // below are numbers.
    addUnlessSet("scene", (logic.Scene ? logic.Scene() : std::nullopt).value_or("0"));
    addUnlessSet("user_coin", count(logic.UserGold));
    addUnlessSet("user_level", count(logic.UserLevel));
    addUnlessSet("user_energy", count(logic.UserEnergy));
    addUnlessSet("user_diamond", count(logic.UserDiamond));
}

} // namespace Veltra::Bridge
