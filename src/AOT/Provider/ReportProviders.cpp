/*
 * Fills the parameter structs of the reporting services. Build settings are read from
 * `ChannelData` when a config is asked for, whereas player data is handed over as getters. These
 * can therefore be given to a service before the login and still answer with the player
 * afterwards.
 */
#include "AOT/Provider/ReportProviders.h"

#include "AOT/Channel/ChannelData.h"
#include "Ability/Account/AccountSystem.h"

namespace Veltra::AOT {

using Service::GatewaySession;

namespace {

// The caller names only `T`; `Field` follows from the member pointer, and the cast bridges the two
// types. The getter captures the pointer to the member and not a session, so it holds nothing that
// a new login could make stale.
template <class T, class Field>
Delegate<T()> sessionGetter(Field GatewaySession::* field)
{
    return [field] {
        const auto& session = Ability::Account::AccountSystem::I().Session();
        return session ? static_cast<T>((*session).*field) : T();
    };
}

} // namespace

Service::BehaviorConfigParam AOTBehaviorConfigProvider::ConfigParam() const
{
    return {.GameId = ChannelData::GameId(),
            .Channel = ChannelData::DefaultChannelId(),
            .BaseUrl = ChannelData::SDKStatisticsUrl(),
            .SecretKey = ChannelData::SDKSecretGame()};
}

Service::BehaviorLogicParam AOTBehaviorLogicProvider::logicParam() const
{
    return {.PlayerId = sessionGetter<int32_t>(&GatewaySession::player_id),
            .OpenId = sessionGetter<std::string>(&GatewaySession::open_id),
            .RegTime = sessionGetter<int32_t>(&GatewaySession::reg_time),
            .UserLevel = sessionGetter<int32_t>(&GatewaySession::user_level)};
}

// The same four values as the behavior service gets, so both report to one address under one key.
Service::StatisticsConfigParam AOTStatisticsConfigProvider::ConfigParam() const
{
    return {.GameId = ChannelData::GameId(),
            .Channel = ChannelData::DefaultChannelId(),
            .BaseUrl = ChannelData::SDKStatisticsUrl(),
            .SecretKey = ChannelData::SDKSecretGame()};
}

Service::StatisticsLogicParam AOTStatisticsLogicProvider::logicParam() const
{
    return {.PlayerId = sessionGetter<int32_t>(&GatewaySession::player_id),
            .OpenId = sessionGetter<std::string>(&GatewaySession::open_id),
            .UnionId = sessionGetter<std::string>(&GatewaySession::channel_uid),
            .RegTime = sessionGetter<int32_t>(&GatewaySession::reg_time),
            .UserLevel = sessionGetter<int32_t>(&GatewaySession::user_level)};
}

// The client type and the channel are sent as the names of their enumerators, so renaming one
// changes the reported data.
Bridge::AnalyticsConfigData AOTAnalyticsDataProvider::ConfigData()
{
    return {.AppId = ChannelData::AnalyticsAppId(),
            .ApiUrl = ChannelData::AnalyticsApiUrl(),
            .EnableAnalyticsLog = ChannelData::AnalyticsEnableLog(),
            .ClientType = EnumName(ChannelData::GetClientType()),
            .IssueChannel = EnumName(ChannelData::GetIssueChannel())};
}

} // namespace Veltra::AOT
