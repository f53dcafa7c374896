/*
 * Keeps the last known permission and network status, and tells listeners when either changes.
 * Permission is asked of the iOS library and comes back in `handlePermission`; reachability is
 * read directly from the device. A flag allows one permission check at a time, and callers who
 * overlap wait in a shared list for its answer. Each answer also triggers a fresh look at
 * reachability.
 */
#include "Bridge/Os/NetworkPermissionSystem.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Native/IosLibrary.h"

namespace Veltra::Bridge {

namespace {

const char* permissionText(int32_t permission)
{
    constexpr const char* texts[] = {"关闭（不允许）", "仅WiFi 或 已开启（允许）", "蜂窝 + WiFi（iOS10以下默认允许）"};
    return static_cast<size_t>(permission) < std::size(texts) ? texts[permission] : "未知";
}

NetworkStatus statusOf(Reachability reachability)
{
    switch (reachability) {
    case Reachability::NotReachable:
        return NetworkStatus::None;
    case Reachability::CarrierData:
        return NetworkStatus::Cellular;
    case Reachability::LocalNetwork:
        return NetworkStatus::WiFi;
    }
    // Reached only by a value outside the three cases above.
    return NetworkStatus::Unknown;
}

} // namespace

DelegateList<int32_t>& NetworkPermissionSystem::OnNetworkPermissionChanged()
{
    static RunState<DelegateList<int32_t>> listeners;
    return *listeners;
}

DelegateList<NetworkStatus>& NetworkPermissionSystem::OnNetworkStatusChanged()
{
    static RunState<DelegateList<NetworkStatus>> listeners;
    return *listeners;
}

void NetworkPermissionSystem::StartMonitoring()
{
    registerCallback();
    // Repeated starts ask for the permission once until `StopMonitoring` resets the flag, but each
    // start looks at the reachability.
    if (!std::exchange(mIosMonitoringStarted, true))
        requestPermission();
    checkReachability();
    VLOG_ORANGE("【NetworkPermissionSystem】StartMonitoring");
}

void NetworkPermissionSystem::StopMonitoring()
{
    mIosMonitoringStarted = false;
    // With the callback removed, a pending answer can no longer arrive. A flag left set would make
    // `requestPermission` skip the native check from then on. Waiting requests stay in the list
    // for the next answer.
    mIsPermissionRequestInFlight = false;
    if (std::exchange(mIosCallbackRegistered, false))
        IosLibrary::Current()._setNetworkPermissionCallback(nullptr);
}

bool NetworkPermissionSystem::IsNetworkAvailable() const
{
    // `Unknown` counts as unavailable, just like `None`.
    return mCurrentStatus == NetworkStatus::WiFi || mCurrentStatus == NetworkStatus::Cellular;
}

void NetworkPermissionSystem::CheckNativeNetworkPermission(Action<int32_t> callback)
{
    if (!callback) {
        VLOG_ORANGE("【NetworkPermissionSystem】CheckNetworkPermission: callback 不能为 null");
        return;
    }
    // Queued before the check, since the answer may come inside the call. If two callers overlap,
    // the first starts the native check, the second only joins the list, and one answer serves
    // both.
    mPendingPermissionRequests.push_back(std::move(callback));
    requestPermission();
}

void NetworkPermissionSystem::ReqNativeAuthNetworkSettings() const
{
    IosLibrary::Current()._reqAuthNetworkSettings();
}

void NetworkPermissionSystem::OnPause(bool isPaused)
{
    if (isPaused)
        return;
    checkReachability();
    requestPermission();
}

void NetworkPermissionSystem::OnFocus(bool hasFocus)
{
    if (hasFocus)
        checkReachability();
}

void NetworkPermissionSystem::OnDestroy()
{
    // Detaches the callback bound to this object before it goes away. Requests still waiting are
    // then dropped without an answer.
    StopMonitoring();
    mPendingPermissionRequests.clear();
}

void NetworkPermissionSystem::registerCallback()
{
    if (!std::exchange(mIosCallbackRegistered, true))
        IosLibrary::Current()._setNetworkPermissionCallback({this, &NetworkPermissionSystem::handlePermission});
}

void NetworkPermissionSystem::requestPermission()
{
    // Also after `StopMonitoring`: a check whose answer nobody hears would stay in flight for good.
    registerCallback();
    if (!std::exchange(mIsPermissionRequestInFlight, true))
        IosLibrary::Current()._checkNetworkPermission();
}

void NetworkPermissionSystem::handlePermission(int32_t permission)
{
    if (mApplicationQuitting)
        return;

    // Taken before anyone hears, as a listener may make the next request.
    const std::vector<Action<int32_t>> requests = std::exchange(mPendingPermissionRequests, {});
    mIsPermissionRequestInFlight = false;

    // The exchange stores the new value and returns the old one. From the initial -1, an answer of
    // 2 is announced; a second 2 is not, though the waiting requests below still get it.
    if (std::exchange(mCurrentPermission, permission) != permission) {
        VLOG_ORANGE(
            Format("【NetworkPermissionSystem】iOS网络权限变化: {0} ({1})", permissionText(permission), permission));
        RunGuarded([&] { OnNetworkPermissionChanged()(permission); });
    }
    for (const Action<int32_t>& request : requests) {
        // Guarded one by one, so a callback that throws does not keep the next from its answer.
        try {
            request(permission);
        } catch (const std::exception& error) {
            VLOG_ERROR("[NetworkPermissionSystem] 权限回调异常: ", error.what());
        }
    }
    checkReachability();
}

void NetworkPermissionSystem::checkReachability()
{
    const Reachability reachability = Device::GetReachability();
    const NetworkStatus status = statusOf(reachability);
    // The status starts as `Unknown`, so a first look that finds no network still differs, as
    // `None`, and is announced.
    if (status == mCurrentStatus && reachability == mLastestReachability)
        return;
    // Both fields are updated before the listeners run, so a listener that calls
    // `IsNetworkAvailable` sees the new state.
    const NetworkStatus previous = std::exchange(mCurrentStatus, status);
    mLastestReachability = reachability;
    RunGuarded([&] { OnNetworkStatusChanged()(status); });
    VLOG_ORANGE(Format("【NetworkPermissionSystem】网络状态变化: {0} -> {1}", previous, status));
}

} // namespace Veltra::Bridge
