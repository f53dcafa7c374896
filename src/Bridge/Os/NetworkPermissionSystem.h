#pragma once

#include "Core/Manager/SingletonComponent.h"
#include "Engine/Base/Delegate.h"
#include "Engine/Base/Enum.h"
#include "Engine/Host/Device.h"

namespace Veltra::Bridge {

enum class NetworkStatus : int32_t { None, WiFi, Cellular, Unknown = -1 };
VELTRA_ENUM(NetworkStatus, None, WiFi, Cellular, Unknown)

/// Watches the network's reachability, and on iOS the app's permission to use it, from the moment it is added. It
/// looks when the app comes back or gains the focus, and never polls.
///
/// A permission is -1 unknown, 0 off, 1 WiFi only or on, 2 cellular and WiFi. Other builds always have 2.
class NetworkPermissionSystem : public Core::SingletonComponent<NetworkPermissionSystem> {
public:
    static DelegateList<int32_t>& OnNetworkPermissionChanged();
    static DelegateList<NetworkStatus>& OnNetworkStatusChanged();

    void StartMonitoring();
    void StopMonitoring();

    bool IsNetworkAvailable() const;

    /// Calls back once, with the next answer; checks that overlap share it. A callback may ask again, and an exception
    /// from it is logged.
    void CheckNativeNetworkPermission(Action<int32_t> callback);
    /// Opens the system's network settings on iOS.
    void ReqNativeAuthNetworkSettings() const;

private:
    void Initialize() override { StartMonitoring(); }
    void OnPause(bool isPaused) override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override { mApplicationQuitting = true; }
    void OnDestroy() override;

    void registerCallback();
    void requestPermission();
    void handlePermission(int32_t permission);
    void checkReachability();

    bool mApplicationQuitting = false;
    bool mIosMonitoringStarted = false;
    bool mIosCallbackRegistered = false;
    int32_t mCurrentPermission = -1;
    bool mIsPermissionRequestInFlight = false;
    NetworkStatus mCurrentStatus = NetworkStatus::Unknown;
    std::vector<Action<int32_t>> mPendingPermissionRequests;
    Reachability mLastestReachability = Reachability::NotReachable;
};

} // namespace Veltra::Bridge
