#pragma once

#include "Engine/Base/Delegate.h"

#include <cstdint>
#include <string>

namespace Veltra::Service {

struct StatisticsConfigParam {
    int32_t GameId = 0;
    int32_t Channel = 0;
    /// The log server's address with its version folder.
    std::string BaseUrl;
    std::string Version;
    /// Never log it.
    std::string SecretKey;
};

/// Who is playing right now. A getter left empty reports 0 or an empty text.
struct StatisticsLogicParam {
    Delegate<int32_t()> PlayerId;
    Delegate<std::string()> OpenId;
    Delegate<std::string()> UnionId;
    Delegate<int32_t()> RegTime;
    Delegate<int32_t()> UserLevel;
};

class IStatisticsConfigProvider {
public:
    virtual ~IStatisticsConfigProvider() = default;
    virtual StatisticsConfigParam ConfigParam() const = 0;
};

class IStatisticsLogicProvider {
public:
    virtual ~IStatisticsLogicProvider() = default;
    virtual StatisticsLogicParam logicParam() const = 0;
};

} // namespace Veltra::Service
