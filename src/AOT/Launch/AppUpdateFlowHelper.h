#pragma once

#include "AOT/Launch/HotUpdateType.h"
#include "Service/Gateway/GatewayResponses.h"

namespace Veltra::AOT {

enum class AppUpdateConfirmAction : int32_t { Continue, OpenDownloadAndContinue, OpenDownloadAndExit, Exit };
VELTRA_ENUM(AppUpdateConfirmAction, Continue, OpenDownloadAndContinue, OpenDownloadAndExit, Exit)

/// What the gateway's update policy, and the player's answer to it, mean for a launch.
class AppUpdateFlowHelper {
public:
    /// Any latest version that is not the app's own is recommended, also an older one.
    static HotUpdateType GetUpdateType(const Service::GatewayGetAppInfoResponse& response);
    static bool ShouldShowUpdateWindow(HotUpdateType type);
    /// A forced update ends the launch whatever the player answers.
    static AppUpdateConfirmAction ResolveWindowAction(HotUpdateType type, const std::string& downloadUrl,
                                                      bool isConfirmed);

    /// Empty when there is none.
    static std::string GetAppUpdateDownloadUrl(const Service::GatewayGetAppInfoResponse& response);
    static void OpenAppDownloadUrl(const std::string& downloadUrl);
};

} // namespace Veltra::AOT
