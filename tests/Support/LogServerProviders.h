/*
 * Registers the statistics and behaviour services' providers with fixed identities, all pointed at
 * one server address and secret. Each method fills a local provider object from the two fields,
 * registers it as both config and logic provider, and only then calls `Init`. The two methods do
 * not depend on each other.
 */
#pragma once

#include "Service/Behavior/BehaviorService.h"
#include "Service/Statistics/StatisticsService.h"

namespace Veltra {

/// All four providers of the log server's clients: game 7 on channel 21, played by player 42.
struct LogServerProviders {
    // Both fields have to be set before the methods run, which read them at that moment.
    std::string BaseUrl;
    std::string Secret;

    void InitStatistics() const
    {
        // One object plays both roles, so the same shared pointer is passed twice below.
        struct Provider : Service::IStatisticsConfigProvider, Service::IStatisticsLogicProvider {
            Service::StatisticsConfigParam Config;
            Service::StatisticsConfigParam ConfigParam() const override { return Config; }
            Service::StatisticsLogicParam logicParam() const override
            {
                // Constants, so that a test can write out the exact values it expects.
                return {.PlayerId = [] { return 42; }, .OpenId = [] { return "o 1"; }, .RegTime = [] { return 99; }};
            }
        };
        const auto provider = std::make_shared<Provider>();
        provider->Config = {.GameId = 7, .Channel = 21, .BaseUrl = BaseUrl, .SecretKey = Secret};
        Service::StatisticsService::I().WithConfigProvider(provider).WithLogicProvider(provider).Init();
    }

    void InitBehavior() const
    {
        struct Provider : Service::IBehaviorConfigProvider, Service::IBehaviorLogicProvider {
            Service::BehaviorConfigParam Config;
            Service::BehaviorConfigParam ConfigParam() const override { return Config; }
            Service::BehaviorLogicParam logicParam() const override
            {
                // The same player as in the statistics, without a registration time.
                return {.PlayerId = [] { return 42; }, .OpenId = [] { return "o 1"; }};
            }
        };
        const auto provider = std::make_shared<Provider>();
        provider->Config = {.GameId = 7, .Channel = 21, .BaseUrl = BaseUrl, .SecretKey = Secret};
        Service::BehaviorService::I().WithConfigProvider(provider).WithLogicProvider(provider).Init();
    }
};

} // namespace Veltra
