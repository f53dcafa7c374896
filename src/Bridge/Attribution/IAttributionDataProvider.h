#pragma once

#include "Engine/Base/Delegate.h"
#include <string>

namespace Veltra::Bridge {

/// Each getter is asked at the moment of use. Only the two for the CAID may be empty.
struct AttributionLogicData {
    Delegate<int32_t()> Version;
    Delegate<int32_t()> PlayerId;
    std::string IssueChannel;
    Delegate<std::string()> OpenID;
    Delegate<std::string()> NickName;
    Delegate<std::string()> AccessToken;
    /// The product analytics' account id and distinct id.
    Delegate<std::string()> TAAccountId;
    Delegate<std::string()> TADistinctId;
    /// The id that the CAID service knows the device by.
    Delegate<std::string()> CAIDDevId;
    Delegate<bool()> CanCollectCAID;
};

/// The game's side of attribution: who is playing.
class IAttributionDataProvider {
public:
    virtual ~IAttributionDataProvider() = default;
    virtual AttributionLogicData LogicData() = 0;
};

} // namespace Veltra::Bridge
