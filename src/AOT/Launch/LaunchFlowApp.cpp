/*
 * Runs the app launch as a chain of awaited steps that share one `LaunchFlowCtx`. The gateway's
 * answer supplies the catalog version for the asset system and the update policy, which may end
 * the launch; otherwise the game is downloaded and its entry called. The waits take the run's
 * cancellation token, so an overtaken run stops there instead of reaching the next step. The
 * newest token source and the record of loaded modules live in `runs`, because they have to
 * outlast a single launch.
 */
#include "AOT/Launch/LaunchFlowApp.h"

#include "AOT/AOTEntry.h"
#include "AOT/Channel/CdnPathUtility.h"
#include "AOT/Channel/ChannelData.h"
#include "AOT/Launch/AppInfoRequest.h"
#include "AOT/Launch/AppUpdateFlowHelper.h"
#include "AOT/Launch/LaunchAssemblyLoader.h"
#include "AOT/Launch/LaunchFlowCtx.h"
#include "AOT/Launch/LaunchPrompts.h"
#include "Bridge/Analytics/AnalyticsSDKSystem.h"
#include "Bridge/Platform/VSDKSystem.h"
#include "Core/Asset/AssetBootstrap.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/OutsideText.h"
#include "HotAssemblyKit/HotAssemblyLoader.h"

namespace Veltra::AOT {

using Bridge::AnalyticsSDKSystem;
using Bridge::VSDKSystem;
using Core::AssetBootstrap;
using HotAssemblyKit::HotAssemblyLoader;

// The steps take the context by reference: `RunAsync` owns it and awaits each of them.
namespace {

struct Runs {
    CancellationSource Newest;
    bool HasLoadedModules = false;
};

RunState<Runs> runs;

/// Answers whether the gateway answered.
Task<bool> tryFetchAppInfo(LaunchFlowCtx& ctx)
{
    AOTEntry::I().UpdateLoadingProgress(0.10f, "App - AppInfo接口请求中...");
    // Only the gateway's own failure turns into false and so into a retry; a cancellation or any
    // other exception leaves this function and ends the run.
    try {
        ctx.AppInfoResponse = co_await WithCancellation(RequestAppInfoAsync(), ctx.Overtaken);
        ctx.CatalogHash = UpdateCatalogVersion(ctx.AppInfoResponse);
        co_return true;
    } catch (const AppInfoFailedException& error) {
        AnalyticsSDKSystem::I().Add("code", error.Code).Add("reason", error.Msg).SendTrack("network_fail_appInfo");
        VLOG_ERROR(Format("[{0}] AppInfo请求失败: code={1}, msg={2}", LaunchFlowApp::PipelineName, error.Code,
                          OutsideText(error.Msg)));
        co_return false;
    }
}

Task<> fetchAppInfo(LaunchFlowCtx& ctx)
{
    while (!co_await tryFetchAppInfo(ctx))
        co_await LaunchPrompts::WaitForRetryAsync(ctx.Overtaken);
}

Task<> startAssetSystem(LaunchFlowCtx& ctx)
{
    AOTEntry::I().UpdateLoadingProgress(0.15f, "App - 初始环境中...");
    // With the remote catalog disabled, the version that the gateway named is dropped and an empty
    // one is passed on.
    const std::string catalog = ChannelData::IsRemoteCatalogDisable() ? "" : ctx.CatalogHash;
    co_await WithCancellation(AssetBootstrap::InitForAppAsync(CdnPathUtility::GetCdnBaseUrl(), catalog), ctx.Overtaken);
}

/// Answers whether the launch goes on.
bool applyUpdateAction(AppUpdateConfirmAction action, const std::string& url)
{
    // The two exit actions break out of the switch to reach the shared exit call below it; the
    // continuing ones return before that.
    switch (action) {
    case AppUpdateConfirmAction::Continue:
        return true;
    case AppUpdateConfirmAction::OpenDownloadAndContinue:
        AppUpdateFlowHelper::OpenAppDownloadUrl(url);
        return true;
    case AppUpdateConfirmAction::OpenDownloadAndExit:
        AppUpdateFlowHelper::OpenAppDownloadUrl(url);
        break;
    case AppUpdateConfirmAction::Exit:
        VLOG_ERROR("[LaunchFlowApp] 强更缺少download_url，终止启动流程");
        break;
    }
    VSDKSystem::Lifecycle().ExitMiniProgram();
    return false;
}

Task<> applyUpdatePolicy(LaunchFlowCtx& ctx)
{
    const HotUpdateType type = AppUpdateFlowHelper::GetUpdateType(ctx.AppInfoResponse);
    if (!AppUpdateFlowHelper::ShouldShowUpdateWindow(type))
        co_return;

    const std::string url = AppUpdateFlowHelper::GetAppUpdateDownloadUrl(ctx.AppInfoResponse);
    const bool isConfirmed = co_await LaunchPrompts::AskForUpdateAsync(type, ctx.Overtaken);
    const AppUpdateConfirmAction action = AppUpdateFlowHelper::ResolveWindowAction(type, url, isConfirmed);
    ctx.IsLaunchTerminatedByAppUpdate = !applyUpdateAction(action, url);
}

void showDownloadProgress(float share)
{
    const int32_t percent = static_cast<int32_t>(Clamp01(share) * 100);
    // A share of 0.5 gives 0.18 + 0.5 * (0.28 - 0.18) = 0.23 for the launch as a whole, while the
    // text says 50%.
    AOTEntry::I().UpdateLoadingProgress(
        Lerp(LaunchFlowApp::DownloadHotUpdateProgressStart, LaunchFlowApp::DownloadHotUpdateProgressEnd, share),
        Format("热更资源加载中... {0}%", percent));
}

/// Answers whether all of the game is in the cache.
Task<bool> tryDownloadGame(LaunchFlowCtx& ctx)
{
    // A download outlasts an overtaken run, and its progress would bring the launch screen back.
    const auto onProgress = [overtaken = ctx.Overtaken](float share) {
        if (!overtaken.IsCancelled())
            showDownloadProgress(share);
    };
    // Reports the start of the download range at once, also on a retry after an attempt that had
    // already got further.
    onProgress(0);
    try {
        const Task<> download =
            AssetBootstrap::DownloadByLabelAsync(LaunchFlowApp::HotUpdateAddressableLabel, onProgress);
        co_await WithCancellation(download, ctx.Overtaken);
        co_return true;
    } catch (const std::exception& error) {
        // An exception that arrives once the run is overtaken counts as its cancellation. Without
        // this check, such a run could be tracked as a network failure and go on to ask the player
        // for a retry.
        ctx.Overtaken.ThrowIfCancelled();
        AnalyticsSDKSystem::I().Add("reason", error.what()).SendTrack("network_fail_download_hotupdate");
        VLOG_ERROR("[LaunchFlowApp] HotUpdate资源下载失败: ", error.what());
        co_return false;
    }
}

Task<> downloadGame(LaunchFlowCtx& ctx)
{
    while (!co_await tryDownloadGame(ctx))
        co_await LaunchPrompts::WaitForRetryAsync(ctx.Overtaken);
}

Task<> runModules(LaunchFlowCtx& ctx)
{
    AOTEntry::I().UpdateLoadingProgress(0.30f, "App - 加载HotUpdate程序集中...");
    // When the first launch failed or was overtaken before it got here, a re-launch has to do the loading.
    const bool mustLoad = ctx.IsInitial || !runs->HasLoadedModules;
    ctx.HotUpdateAssembly =
        co_await WithCancellation(HotAssemblyLoader::PrepareAndLoadHotUpdateAssemblyAsync(mustLoad), ctx.Overtaken);
    // Set only after the load has succeeded, so one that failed or was overtaken leaves it
    // unchanged and a later re-launch can still load.
    runs->HasLoadedModules = true;

    VLOG_INFO("[LaunchFlowApp] 热更新运行时已就绪，启动HotUpdate模块");
    LaunchAssemblyLoader::RunHotUpdateAssembly(LaunchFlowApp::PipelineName, ctx.HotUpdateAssembly);
}

} // namespace

CancellationToken LaunchFlowApp::ClaimRun()
{
    // The fresh source is in place before the old one is cancelled, so code that runs as part of
    // the cancellation already finds the new run's source.
    std::exchange(runs->Newest, {}).Cancel();
    return runs->Newest.Token();
}

Task<> LaunchFlowApp::RunAsync(bool initial, CancellationToken overtaken)
{
    // Its first step would bring the launch screen back.
    overtaken.ThrowIfCancelled();
    VLOG_INFO("[LaunchFlowApp] 启动IOS管线（两段式：AOT→HotUpdate）");
    LaunchFlowCtx ctx{.IsInitial = initial, .Overtaken = std::move(overtaken)};
    co_await fetchAppInfo(ctx);
    co_await startAssetSystem(ctx);
    co_await applyUpdatePolicy(ctx);
    // The task completes normally here, without a hand-over; a caller that only awaits it sees no
    // difference from a finished launch.
    if (ctx.IsLaunchTerminatedByAppUpdate)
        co_return;
    co_await downloadGame(ctx);
    co_await runModules(ctx);
}

void LaunchFlowApp::OnBeforeRestart()
{
    VLOG_INFO("[LaunchFlowApp] 执行重启前清理");
}

} // namespace Veltra::AOT
