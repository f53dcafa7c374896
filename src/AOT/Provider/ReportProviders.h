#pragma once

#include "Bridge/Analytics/IAnalyticsDataProvider.h"
#include "Service/Behavior/BehaviorProviders.h"
#include "Service/Statistics/StatisticsProviders.h"

// What the reporting services learn of the build, from `ChannelData`, and of the player. The player's getters read the
// current login at every call, and answer 0 or an empty text while there is none.
namespace Veltra::AOT {

class AOTBehaviorConfigProvider : public Service::IBehaviorConfigProvider {
public:
    Service::BehaviorConfigParam ConfigParam() const override;
};

class AOTBehaviorLogicProvider : public Service::IBehaviorLogicProvider {
public:
    Service::BehaviorLogicParam logicParam() const override;
};

class AOTStatisticsConfigProvider : public Service::IStatisticsConfigProvider {
public:
    Service::StatisticsConfigParam ConfigParam() const override;
};

class AOTStatisticsLogicProvider : public Service::IStatisticsLogicProvider {
public:
    Service::StatisticsLogicParam logicParam() const override;
};

class AOTAnalyticsDataProvider : public Bridge::IAnalyticsDataProviderAOT {
public:
    Bridge::AnalyticsConfigData ConfigData() override;
};

} // namespace Veltra::AOT
