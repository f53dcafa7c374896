#pragma once

#include "Engine/Analytics/AttributionSdk.h"

namespace Veltra::Bridge {

/// Takes the SDK's answer, on whichever thread it comes, to `AttributionSDKSystem` on the main thread.
class InitializeCallbackImpl final : public IAttributionInitializeCallback {
public:
    void onFailed(std::string errorMsg) override;
    void onSuccess(std::optional<EventProperties> responseJson) override;
};

} // namespace Veltra::Bridge
