/*
 * Maps the gateway's answer to a kind of update, and that kind plus the player's answer to one
 * action for the launch. These decisions only compute a value; opening the download page is a
 * separate call, so a caller resolves the action first and then carries it out.
 */
#include "AOT/Launch/AppUpdateFlowHelper.h"

#include "Bridge/Platform/VSDKSystem.h"
#include "Core/Localization/LocalizationExtension.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Host/Application.h"

namespace Veltra::AOT {

HotUpdateType AppUpdateFlowHelper::GetUpdateType(const Service::GatewayGetAppInfoResponse& response)
{
    // An app update hides a resource update: when both are present, nothing is forced and the
    // latest version equals the app's, the result is `None`, not `HotFix`.
    if (!response.app_update)
        return response.res_update ? HotUpdateType::HotFix : HotUpdateType::None;
    if (response.app_update->force)
        return HotUpdateType::Force;
    return response.app_update->latest_app_version == Application::Version() ? HotUpdateType::None
                                                                             : HotUpdateType::Recommend;
}

bool AppUpdateFlowHelper::ShouldShowUpdateWindow(HotUpdateType type)
{
    return type == HotUpdateType::Force || type == HotUpdateType::HotFix || type == HotUpdateType::Recommend;
}

AppUpdateConfirmAction AppUpdateFlowHelper::ResolveWindowAction(HotUpdateType type, const std::string& downloadUrl,
                                                                bool isConfirmed)
{
    if (type == HotUpdateType::Force)
        return downloadUrl.empty() ? AppUpdateConfirmAction::Exit : AppUpdateConfirmAction::OpenDownloadAndExit;
    // A recommended update without a confirmation or without a URL simply continues, and so does
    // `HotFix` whatever the answer.
    if (type == HotUpdateType::Recommend && isConfirmed && !downloadUrl.empty())
        return AppUpdateConfirmAction::OpenDownloadAndContinue;
    return AppUpdateConfirmAction::Continue;
}

std::string AppUpdateFlowHelper::GetAppUpdateDownloadUrl(const Service::GatewayGetAppInfoResponse& response)
{
    return response.app_update ? response.app_update->download_url : "";
}

void AppUpdateFlowHelper::OpenAppDownloadUrl(const std::string& downloadUrl)
{
    if (downloadUrl.empty()) {
        VLOG_WARNING("[ AppUpdateFlowHelper ] download_url为空，跳过打开下载页");
        return;
    }
    const std::string title = Core::LocalizationExtension::GetLngTxt("UI_UPDATE_BTN_UPDATE");
    Bridge::VSDKSystem::Device().OpenWebUrl(downloadUrl, title, Bridge::OpenWebUrlType::Browser);
}

} // namespace Veltra::AOT
