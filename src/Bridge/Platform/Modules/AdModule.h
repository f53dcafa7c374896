#pragma once

#include "Engine/Base/Delegate.h"
#include <string>

namespace Veltra::Bridge {

/// Video ads. The app has none, and calls neither callback.
class AdModule {
public:
    void ShowOrCreateVideoAD(const std::string& /*adUnitId*/, bool /*isMultion*/, const Action<>& /*completeCallBack*/,
                             const Action<>& /*failedCallBack*/) const
    {}
};

} // namespace Veltra::Bridge
