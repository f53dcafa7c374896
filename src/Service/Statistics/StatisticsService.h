#pragma once

#include "Core/Http/Facade/HttpFacade.h"
#include "Core/Manager/Singleton.h"
#include "Service/Statistics/StatisticsParam.h"
#include "Service/Statistics/StatisticsProviders.h"
#include "Service/Statistics/StatisticsResponses.h"

namespace Veltra::Service {

/// Reports a player's life cycle to the log server, and keeps the attribution fields of the launch query.
/// Main thread only.
class StatisticsService : public Core::Singleton<StatisticsService> {
public:
    /// The providers are asked anew for each report.
    StatisticsService& WithConfigProvider(std::shared_ptr<IStatisticsConfigProvider> provider);
    StatisticsService& WithLogicProvider(std::shared_ptr<IStatisticsLogicProvider> provider);

    /// Reads the configuration, the launch options and the device, and starts the online time.
    /// Throws `InvalidOperationError` without a configuration provider.
    void Init();

    /// Starts the online time anew: call it on each return to the foreground.
    void SetStartTime();
    /// In milliseconds.
    int32_t OnlineTime() const;

    /// "0" when no advertisement brought the player.
    std::string AdId() const;
    std::string AdPf() const;
    /// 0 before `Init`.
    int32_t TctId() const { return _param ? _param->tct_id : 0; }
    int32_t ChannelId() const { return _param ? _param->channel_id : 0; }
    int32_t InviterUid() const { return _param ? _param->user_invite_uid : 0; }

    // Before `Init`, a report fails at once with -1.
    void SendRegister(Core::DataCallback<StatResponseProtocolRegister> success = {}, Core::HttpFailure failure = {});
    void SendActive(Core::DataCallback<StatResponseProtocolActive> success = {}, Core::HttpFailure failure = {});
    void SendLogin(int32_t type, Core::HttpSuccess success = {}, Core::HttpFailure failure = {});
    void SendLogout(Core::HttpSuccess success = {}, Core::HttpFailure failure = {});
    void SendLoadingFinish(Core::HttpSuccess success = {}, Core::HttpFailure failure = {});

private:
    template <class TData, class Request>
    void send(Request request, Core::DataCallback<TData> success, Core::HttpFailure failure);
    void refreshIdentity();

    std::optional<StatisticsParam> _param;
    int64_t m_SessionStartTime = 0;
    std::shared_ptr<IStatisticsLogicProvider> _logicProvider;
    std::shared_ptr<IStatisticsConfigProvider> _configProvider;
};

} // namespace Veltra::Service
