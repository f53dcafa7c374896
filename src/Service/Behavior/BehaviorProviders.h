#pragma once

#include "Engine/Base/Delegate.h"

#include <cstdint>
#include <string>

namespace Veltra::Service {

struct BehaviorConfigParam {
    int32_t GameId = 0;
    int32_t Channel = 0;
    std::string BaseUrl;
    /// Never log it.
    std::string SecretKey;
};

/// Who is playing right now. A getter left empty reports 0 or an empty text.
struct BehaviorLogicParam {
    Delegate<int32_t()> PlayerId;
    Delegate<std::string()> OpenId;
    Delegate<int32_t()> RegTime;
    Delegate<int32_t()> UserLevel;
};

class IBehaviorConfigProvider {
public:
    virtual ~IBehaviorConfigProvider() = default;
    virtual BehaviorConfigParam ConfigParam() const = 0;
};

class IBehaviorLogicProvider {
public:
    virtual ~IBehaviorLogicProvider() = default;
    virtual BehaviorLogicParam logicParam() const = 0;
};

} // namespace Veltra::Service
