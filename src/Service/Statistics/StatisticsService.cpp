/*
 * `Init` gathers the configuration, the device and the launch options into `_param`, and each
 * report then goes through `send`. There the player's identity is refreshed, the whole param is
 * copied into the request, the key is set and the facade takes over. The configuration provider
 * must be set before `Init`; the logic provider can come later, as it is first asked when a report
 * is sent.
 */
#include "Service/Statistics/StatisticsService.h"

#include "Bridge/Platform/VSDKSystem.h"
#include "Core/Extension/JsonMapperUtils.h"
#include "Core/Timer/TimeTools.h"
#include "Service/Statistics/StatisticsDeviceInfo.h"
#include "Service/Statistics/StatisticsRequests.h"

namespace Veltra::Service {

using namespace Core;

StatisticsService& StatisticsService::WithConfigProvider(std::shared_ptr<IStatisticsConfigProvider> provider)
{
    _configProvider = std::move(provider);
    return *this;
}

StatisticsService& StatisticsService::WithLogicProvider(std::shared_ptr<IStatisticsLogicProvider> provider)
{
    _logicProvider = std::move(provider);
    return *this;
}

void StatisticsService::Init()
{
    if (!_configProvider)
        throw InvalidOperationError("StatisticsService needs a configuration provider before Init.");
    const StatisticsConfigParam config = _configProvider->ConfigParam();
    const Bridge::PlatformLaunchOptions options = Bridge::VSDKSystem::Device().GetLaunchOptionsSync();

    // A second `Init` builds the param from scratch, so the identity and attribution of the first
    // are gone.
    _param = StatisticsParam{.base_url = config.BaseUrl,
                             .game_id = config.GameId,
                             .channel_id = config.Channel,
                             .device_info = JsonMapperUtils::ToJson(StatisticsDeviceInfo::OfThisDevice()),
                             .version = config.Version,
                             .scene = options.scene};
    // This must follow the configured channel, so that one in the query can replace it: 10 in the
    // configuration and `channel_id=25` in the query give 25.
    if (options.query)
        _param->ParseLaunchQuery(*options.query);
    SetStartTime();
}

void StatisticsService::SetStartTime()
{
    m_SessionStartTime = TimeTools::GetLocalTimestampMillisecond();
}

int32_t StatisticsService::OnlineTime() const
{
    // The subtraction is done in 64 bits and only the difference is narrowed; an int32_t holds
    // about 24.8 days of milliseconds.
    return static_cast<int32_t>(TimeTools::GetLocalTimestampMillisecond() - m_SessionStartTime);
}

std::string StatisticsService::AdId() const
{
    // The id is still empty after `Init` when the launch had no query, since parsing one would
    // have stored "0" itself.
    return _param && !_param->ad_id.empty() ? _param->ad_id : "0";
}

std::string StatisticsService::AdPf() const
{
    return _param && !_param->ad_pf.empty() ? _param->ad_pf : "0";
}

template <class TData, class Request>
void StatisticsService::send(Request request, DataCallback<TData> success, HttpFailure failure)
{
    if (!_param || !_configProvider) {
        // The callback runs before `send` returns.
        failure.CallIfSet(-1, "StatisticsService not initialized");
        return;
    }
    // Refresh before copying, or the report would carry the identity of the previous one, and the
    // first report none at all.
    refreshIdentity();
    request.SetRequestParam(*_param);
    request.SetSignSecretKey(_configProvider->ConfigParam().SecretKey);
    HttpFacade::SendRequest<TData>(std::make_shared<Request>(std::move(request)), {}, std::move(success),
                                   std::move(failure));
}

void StatisticsService::refreshIdentity()
{
    // The identity fields then keep their defaults from `Init`.
    if (!_logicProvider)
        return;
    const StatisticsLogicParam player = _logicProvider->logicParam();
    // A getter that is not set clears its field, so nothing of an earlier player remains. For
    // `user_id`, a missing getter gives an empty text, but a getter that returns 0 gives "0".
    _param->openid = player.OpenId ? player.OpenId() : "";
    _param->unionid = player.UnionId ? player.UnionId() : "";
    _param->reg_time = player.RegTime ? player.RegTime() : 0;
    _param->user_level = player.UserLevel ? player.UserLevel() : 0;
    _param->user_id = player.PlayerId ? ToText(player.PlayerId()) : "";
}

void StatisticsService::SendRegister(DataCallback<StatResponseProtocolRegister> success, HttpFailure failure)
{
    StatisticsRequestProtocolRegister request;
    // Without a param the request stays unfilled, and `send` turns it down.
    if (_param) {
        request.ChlAid = _param->chl_aid;
        request.ChlSid = _param->chl_sid;
        request.ChlAdbw = _param->chl_adbw;
    }
    send<StatResponseProtocolRegister>(std::move(request), std::move(success), std::move(failure));
}

void StatisticsService::SendActive(DataCallback<StatResponseProtocolActive> success, HttpFailure failure)
{
    send<StatResponseProtocolActive>(StatisticsRequestProtocolActive(), std::move(success), std::move(failure));
}

void StatisticsService::SendLogin(int32_t type, HttpSuccess success, HttpFailure failure)
{
    StatisticsRequestProtocolLogin request;
    request.Type = type;
    send<std::string>(std::move(request), std::move(success), std::move(failure));
}

void StatisticsService::SendLogout(HttpSuccess success, HttpFailure failure)
{
    StatisticsRequestProtocolLogout request;
    // This counts from the last `SetStartTime`, and sending the report does not restart it.
    request.TimeLen = OnlineTime();
    send<std::string>(std::move(request), std::move(success), std::move(failure));
}

void StatisticsService::SendLoadingFinish(HttpSuccess success, HttpFailure failure)
{
    send<std::string>(StatisticsRequestProtocolLoadingFinish(), std::move(success), std::move(failure));
}

} // namespace Veltra::Service
