#include "Bridge/Attribution/InitializeCallbackImpl.h"

#include "Bridge/Analytics/AnalyticsSDKSystem.h"
#include "Bridge/Attribution/AttributionSDKSystem.h"
#include "Engine/Async/Threads.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Json/Json.h"

namespace Veltra::Bridge {

namespace {

/// No exception reaches the SDK.
void runOnMainThread(const Action<>& work)
{
    if (IsMainThread())
        RunGuarded(work);
    else
        PostToMainThread(work);
}

} // namespace

void InitializeCallbackImpl::onFailed(std::string errorMsg)
{
    runOnMainThread([errorMsg = std::move(errorMsg)] {
        Log::Warning("[AttributionSDKSystem] initialize failed  with message " + OutsideText(errorMsg));
        AnalyticsSDKSystem::I().Add("errorMsg", errorMsg).SendTrack("ge_initialize_failed");
        AttributionSDKSystem::I().RetryInitialize();
    });
}

void InitializeCallbackImpl::onSuccess(std::optional<EventProperties> responseJson)
{
    runOnMainThread([responseJson = std::move(responseJson)] {
        AnalyticsSDKSystem::I().SendTrack("ge_initialize_success");
        AttributionSDKSystem::I().DoInitializeSucceeded();
        Log::Warning("[AttributionSDKSystem] initialize success call end");
        if (responseJson)
            Log::Warning(OutsideText(Json::Write(*responseJson)));
    });
}

} // namespace Veltra::Bridge
