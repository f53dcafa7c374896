#pragma once

#include "Engine/Base/Delegate.h"
#include <optional>
#include <string>

namespace Veltra::Bridge {

struct AnalyticsConfigData {
    /// A secret of the build.
    std::string AppId;
    /// The receiver's address.
    std::string ApiUrl;
    std::string Version;
    bool EnableAnalyticsLog = false;
    std::string ClientType;
    std::string IssueChannel;
};

/// The launcher's side: the build's constants.
class IAnalyticsDataProviderAOT {
public:
    virtual ~IAnalyticsDataProviderAOT() = default;
    virtual AnalyticsConfigData ConfigData() = 0;
};

/// Any getter may be empty; its property is then 0.
struct AnalyticsLogicData {
    Delegate<std::optional<std::string>()> Scene;
    Delegate<int32_t()> UserGold;
    Delegate<int32_t()> UserLevel;
    Delegate<int32_t()> UserEnergy;
    Delegate<int32_t()> UserDiamond;
};

/// The game's side: where the player stands.
class IAnalyticsDataProviderHOT {
public:
    virtual ~IAnalyticsDataProviderHOT() = default;
    virtual AnalyticsLogicData LogicData() = 0;
};

} // namespace Veltra::Bridge
