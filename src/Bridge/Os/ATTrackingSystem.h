#pragma once

#include "Core/Manager/SingletonComponent.h"
#include "Engine/Base/Delegate.h"

namespace Veltra::Bridge {

enum class ATTAuthorizationStatus : int32_t { NotDetermined, Restricted, Denied, Authorized };

struct ATTAuthorizationResult {
    ATTAuthorizationStatus Status = ATTAuthorizationStatus::NotDetermined;
    std::string DeviceId;
};

/// The iOS prompt for permission to track. Other builds are authorised at once, with the device's own id.
class ATTrackingSystem : public Core::SingletonComponent<ATTrackingSystem> {
public:
    using Callback = Action<const ATTAuthorizationResult&>;

    /// Hears every answer, before the request's own callback.
    static DelegateList<const ATTAuthorizationResult&>& OnATTAuthorizationCompleted();

    /// While a request is in flight, another is dropped with its callback. A callback may ask again, and an exception
    /// from it is logged. Answers that come after quitting has begun are ignored.
    void RequestAuthorization(Callback callback);

    ATTAuthorizationStatus CurrentStatus() const;
    std::string CachedDeviceId() const;
    const ATTAuthorizationResult& LastResult() const { return _lastResult; }

private:
    void OnQuit() override { _isApplicationQuitting = true; }
    void handleAnswer(int32_t status, const char* deviceId);

    bool _isApplicationQuitting = false;
    bool _isCallbackRegistered = false;
    bool _isRequestInFlight = false;
    Callback _pendingCallback;
    ATTAuthorizationResult _lastResult;
};

} // namespace Veltra::Bridge
