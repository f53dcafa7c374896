/*
 * Starts the attribution SDK and reports the player's milestones to it. `Init` starts the SDK and
 * sends off `initialize`, whose outcome comes back later through `DoInitializeSucceeded` or
 * `RetryInitialize`. Until success, `sendOrQueue` holds reports in `_pendingEvents`; success binds
 * the analytics account, replays them and flushes. Two flags keep the stages apart: `_isSDKInit`
 * says the start was made, `_isInitialized` that reports can go out directly. Analytics events
 * trace the steps, so the shared analytics object is used throughout.
 */
#include "Bridge/Attribution/AttributionSDKSystem.h"

#include "Bridge/Analytics/AnalyticsSDKSystem.h"
#include "Bridge/Attribution/CAIDRequester.h"
#include "Bridge/Attribution/InitializeCallbackImpl.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Utf.h"
#include "Engine/Native/IosLibrary.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Bridge {

namespace {

constexpr int32_t SilentPeriodSeconds = 30;
constexpr float RetryStepSeconds = 2;

AnalyticsSDKSystem& analytics()
{
    return AnalyticsSDKSystem::I();
}

AttributionSdk& sdk()
{
    return AttributionSdk::Current();
}

void warn(const std::string& message)
{
    Log::Warning("[AttributionSDKSystem] " + message);
}

// The numbered analytics events show how far a start got: if the one ending in 4 is the last,
// `Start` did not return normally. The log gets the token's length, not the token.
void startSdk(const std::string& openId, const std::string& accessToken)
{
    warn(Format("Starting the attribution SDK, accessTokenLength={0}", Utf::Utf16Length(accessToken)));
    analytics().SendTrack("ge_initialize_start_2");
    sdk().AttachRuntime(SceneObject::Create("AttributionSDK"));
    analytics().SendTrack("ge_initialize_start_3");
    sdk().SetSilentPeriod(SilentPeriodSeconds);
    analytics().SendTrack("ge_initialize_start_4");
    sdk().Start({.AccessToken = accessToken,
                 .ClientId = openId,
                 .Mode = AttributionSdk::RunMode::Debug,
                 .Channel = "base_channel",
                 .CollectImei = true,
                 .CollectOaid = true,
                 .CollectAndroidId = true,
                 .CollectMacAddress = true});
    analytics().SendTrack("ge_initialize_start_5");
    sdk().EnableAutoTrack(AttributionSdk::MiniAppShow | AttributionSdk::MiniAppHide | AttributionSdk::MiniAppShare |
                              AttributionSdk::MiniAppAddToFavourites,
                          {});
    analytics().SendTrack("ge_initialize_start_6");
}

Task<std::string> collectCaid(AttributionLogicData logic)
{
    // An unset permission callback counts as a refusal. The result is then an empty CAID, and
    // initialization goes on with it.
    const bool canCollect = logic.CanCollectCAID && logic.CanCollectCAID();
    const std::string devId = logic.CAIDDevId ? logic.CAIDDevId() : "";
    warn(Format("CAID采集状态: canCollectCAID={0}, devIdLength={1}", canCollect, Utf::Utf16Length(devId)));

    std::string caid;
    if (canCollect)
        caid = co_await CAIDRequester::GetCAIDWithFallbackAsync(devId);
    else
        warn("当前不允许采集CAID，跳过CAID采集并使用空CAID初始化");
    warn(Format("CAID采集结果: caidLength={0}", Utf::Utf16Length(caid)));
    co_return caid;
}

} // namespace

AttributionSDKSystem& AttributionSDKSystem::WithDataProvider(std::shared_ptr<IAttributionDataProvider> provider)
{
    _dataProvider = std::move(provider);
    return *this;
}

void AttributionSDKSystem::Init(const std::string& openId, const std::string& accessToken)
{
    // Sent before the checks, so repeated and skipped calls show up in analytics as well.
    analytics()
        .Add("openId", openId + "--0")
        .Add("accessToken", Format("{0}--1", Utf::Utf16Length(accessToken)))
        .SendTrack("ge_initialize_start_1");
    if (_isSDKInit)
        return;
    // `_isSDKInit` stays false here, so a later call with both values can still start the SDK.
    // When both are empty, the reason given is `openId_empty`.
    if (openId.empty() || accessToken.empty()) {
        analytics()
            .Add("reason", openId.empty() ? "openId_empty" : "access_token_empty")
            .SendTrack("ge_initialize_skip");
        return;
    }
    try {
        startSdk(openId, accessToken);
        // Not awaited: `Init` returns without knowing the outcome. The flag below therefore stops
        // a second start, but does not yet let reports through.
        initialize().Forget();
        _isSDKInit = true;
    } catch (const std::exception& error) {
        // An exception from `startSdk` skips the flag, which is what lets the next `Init` try
        // again.
        analytics().Add("errorMsg", ErrorText(error)).SendTrack("ge_initialize_exception");
        Log::Error(Format("[AttributionSDKSystem] Init异常，已回退等待下次重试: {0}", error));
    }
}

void AttributionSDKSystem::ReportMPCreateRole()
{
    announce("ge_mp_create_role", "ReportMPCreateRole");
    // The name is read now and not inside the lambda, so a queued report keeps the name the player
    // had at this moment. Without a provider `logicData` throws here, after the analytics event
    // has gone out.
    sendOrQueue([nickName = logicData().NickName()] { sdk().ReportCreateRole(nickName); });
}

void AttributionSDKSystem::ReportMPRegister()
{
    announce("ge_mp_register", "ReportMPRegister");
    sendOrQueue([] { sdk().ReportRegister(); });
}

void AttributionSDKSystem::ReportMpTutorialFinish()
{
    announce("ge_mp_tutorial_finish", "ReportMpTutorialFinish");
    sendOrQueue([] { sdk().ReportTutorialFinish(); });
}

void AttributionSDKSystem::ReportMPPurchase(int32_t amount)
{
    // Joins the event that `announce` sends next, since `SendTrack` takes everything added so far.
    analytics().Add("amount", amount);
    announce("ge_mp_purchase", "ReportMPPurchase");
    sendOrQueue([amount] { sdk().ReportPurchase(amount); });
}

void AttributionSDKSystem::ReportMpUpdateLevel(int32_t level, int32_t power)
{
    analytics().Add("level", level);
    announce("ge_mp_update_level", "ReportMpUpdateLevel");
    sendOrQueue([level, power] { sdk().ReportUpdateLevel(level, power); });
}

void AttributionSDKSystem::ReportMpShare(const std::string& target, const EventProperties& properties)
{
    announce("ge_mp_share", "ReportMpShare");
    // Captured as copies, because a queued report may run after the caller's references are gone.
    sendOrQueue([target, properties] { sdk().ReportShare(target, properties); });
}

void AttributionSDKSystem::DoInitializeSucceeded()
{
    _initRetryCount = 0;
    // Set before the replay, so a report made while the queue is running goes straight to the SDK.
    _isInitialized = true;

    const AttributionLogicData logic = logicData();
    const std::string accountId = logic.TAAccountId();
    sdk().BindAnalyticsAccount(accountId, logic.TADistinctId());
    // Runs after the account is bound, oldest report first. The exchange empties the member
    // beforehand, so the loop walks a list that nothing else changes.
    for (const Action<>& report : std::exchange(_pendingEvents, {}))
        report();
    sdk().Flush();
}

void AttributionSDKSystem::RetryInitialize()
{
    // The count goes up before the wait: the first retry is attempt 1 and waits 2 seconds, the
    // second waits 4. Success sets it back to 0.
    if (_initRetryCount >= MaxInitRetry)
        warn(Format("Initialize已达最大重试次数{0}，停止重试", MaxInitRetry));
    else
        retryLater(++_initRetryCount).Forget();
}

Task<> AttributionSDKSystem::initialize()
{
    analytics().SendTrack("ge_initialize_start_7");
    const AttributionLogicData logic = logicData();
    const std::string clientId = ToText(logic.PlayerId());
    const auto callback = std::make_shared<InitializeCallbackImpl>();

    // Only the iOS path below collects a CAID and may suspend for it; elsewhere the request goes
    // out at once, and the event ending in 8 is not sent.
    if (!IosLibrary::Current().IsPresent()) {
        sdk().Initialize(
            {.ClientId = clientId, .NickName = logic.NickName(), .Version = logic.Version(), .OpenId = logic.OpenID()},
            callback);
        co_return;
    }
    const std::string caid = co_await collectCaid(logic);
    analytics().Add("caid", caid + "--2").SendTrack("ge_initialize_start_8");
    sdk().InitializeIos(
        {.UseAttributionService = true, .ClientId = clientId, .Caid = caid, .Channel = sdk().CurrentChannel()},
        callback);
}

Task<> AttributionSDKSystem::retryLater(int32_t attempt)
{
    // The delay grows with the attempt, by `RetryStepSeconds` each time.
    co_await Delay(static_cast<float>(attempt) * RetryStepSeconds);
    warn(Format("Initialize第{0}次重试", attempt));
    co_await initialize();
}

// Records the call whether the report is then sent or queued; `initialize` tells which of the two
// applies.
void AttributionSDKSystem::announce(const char* eventName, const char* operation) const
{
    analytics().Add("initialize", _isInitialized).SendTrack(eventName);
    warn(operation);
}

void AttributionSDKSystem::sendOrQueue(Action<> report)
{
    if (_isInitialized) {
        report();
        return;
    }
    // Checked before adding, so the queue holds at most `MaxPendingEvents`: at the limit the
    // oldest report goes and the newest is kept.
    if (_pendingEvents.size() >= MaxPendingEvents) {
        warn(Format("待发事件超过上限{0}，丢弃最旧一条", MaxPendingEvents));
        _pendingEvents.pop_front();
    }
    analytics().Add("initialize", false).SendTrack("ge_mp_send");
    _pendingEvents.push_back(std::move(report));
}

// Asks the provider anew on each call. It throws when there is none, because callers invoke
// getters such as `NickName` and `PlayerId` without checking them.
AttributionLogicData AttributionSDKSystem::logicData() const
{
    if (!_dataProvider)
        throw InvalidOperationError("[AttributionSDKSystem] No provider: call WithDataProvider first");
    return _dataProvider->LogicData();
}

} // namespace Veltra::Bridge
