/*
 * Runs one tracking request at a time and passes on its answer. `RequestAuthorization` stores the
 * callback and calls the iOS library, which answers through `handleAnswer`. That frees the
 * request, keeps the result, and then tells the shared listeners and last the request's own
 * callback.
 */
#include "Bridge/Os/ATTrackingSystem.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Host/Device.h"
#include "Engine/Native/IosLibrary.h"

namespace Veltra::Bridge {

namespace {

const char* statusText(int32_t status)
{
    constexpr const char* texts[] = {"未决定", "受限制", "拒绝", "已授权"};
    // The cast turns a negative status into a huge index, so one comparison covers both ends: 3
    // gives the last text, while 4 and -1 give the unknown one.
    return static_cast<size_t>(status) < std::size(texts) ? texts[status] : "未知";
}

} // namespace

DelegateList<const ATTAuthorizationResult&>& ATTrackingSystem::OnATTAuthorizationCompleted()
{
    static RunState<DelegateList<const ATTAuthorizationResult&>> listeners;
    return *listeners;
}

void ATTrackingSystem::RequestAuthorization(Callback callback)
{
    VLOG_ORANGE("[ATTrackingSystem] RequestAuthorization");
    if (_isRequestInFlight) {
        VLOG_WARNING("[ATTrackingSystem] 请求已在进行中，忽略重复请求");
        return;
    }
    // Callback and flag are set before the native call, since the answer may arrive inside it. Set
    // afterwards, the flag would stay true and block later requests.
    _pendingCallback = std::move(callback);
    _isRequestInFlight = true;
    if (!std::exchange(_isCallbackRegistered, true))
        IosLibrary::Current()._setATTCallback({this, &ATTrackingSystem::handleAnswer});
    IosLibrary::Current()._requestATTAuthorization();
}

ATTAuthorizationStatus ATTrackingSystem::CurrentStatus() const
{
    return static_cast<ATTAuthorizationStatus>(IosLibrary::Current()._getATTAuthorizationStatus());
}

std::string ATTrackingSystem::CachedDeviceId() const
{
    if (!IosLibrary::Current().IsPresent())
        return Device::UniqueId();
    const char* cached = IosLibrary::Current()._getCachedDeviceIdentifier();
    // A `std::string` must not be built from a null pointer.
    return cached ? cached : "";
}

void ATTrackingSystem::handleAnswer(int32_t status, const char* deviceId)
{
    if (_isApplicationQuitting)
        return;

    // Taken before anyone hears, as a listener may make the next request.
    const Callback callback = std::exchange(_pendingCallback, nullptr);
    const ATTAuthorizationResult result{static_cast<ATTAuthorizationStatus>(status), deviceId ? deviceId : ""};
    _isRequestInFlight = false;
    _lastResult = result;
    VLOG_ORANGE(Format("[ATTrackingSystem] ATT 授权结果: {0}, DeviceId: {1}", statusText(status), result.DeviceId));

    try {
        OnATTAuthorizationCompleted()(result);
    } catch (const std::exception& error) {
        VLOG_ERROR("[ATTrackingSystem] OnATTAuthorizationCompleted 事件异常: ", error.what());
    }
    // Guarded apart from the listeners, so an exception from one of them does not cost the request
    // its answer.
    try {
        callback.CallIfSet(result);
    } catch (const std::exception& error) {
        VLOG_ERROR("[ATTrackingSystem] 回调异常: ", error.what());
    }
}

} // namespace Veltra::Bridge
