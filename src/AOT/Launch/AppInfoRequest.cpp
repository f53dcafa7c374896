/*
 * Turns the gateway's callback-style request into an awaitable task, and picks the catalog version
 * out of the answer.
 */
#include "AOT/Launch/AppInfoRequest.h"

#include "AOT/Channel/ChannelData.h"
#include "Bridge/Analytics/AnalyticsSDKSystem.h"
#include "Engine/Async/CompletionSource.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Application.h"
#include "Service/Gateway/GatewayService.h"

namespace Veltra::AOT {

using namespace Service;

Task<GatewayGetAppInfoResponse> RequestAppInfoAsync()
{
    GatewayGetAppInfoRequest request;
    request.DeviceId = Bridge::AnalyticsSDKSystem::I().DeviceID();
    request.AppVersion = Application::Version();
    request.IssueChannel = EnumName(ChannelData::GetIssueChannel());

    // Both callbacks hold a copy of this source, so the answer can arrive after this function has
    // returned; the first one called settles the task.
    const CompletionSource<GatewayGetAppInfoResponse> answer;
    GatewayService::I().SendGetAppInfo(
        std::move(request), [answer](const GatewayGetAppInfoResponse& response) { answer.TrySetResult(response); },
        [answer](int64_t code, const std::string& msg) {
            answer.TrySetError(std::make_exception_ptr(AppInfoFailedException(code, msg)));
        });
    return answer.GetTask();
}

std::string UpdateCatalogVersion(const GatewayGetAppInfoResponse& response)
{
    // A blank patch version counts as missing: with "" here and "1.2.3" in `res_update`, the
    // result is "1.2.3".
    if (response.app_update && !Strings::IsBlank(response.app_update->latest_patch_version))
        return response.app_update->latest_patch_version;
    return response.res_update ? response.res_update->patch_version : "";
}

} // namespace Veltra::AOT
