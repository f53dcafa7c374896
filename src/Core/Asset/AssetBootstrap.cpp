/*
 * Runs the launch sequence for content: initialise the content system, try to switch to the
 * catalog that the server names and, in a separate call, download what a label needs. Both public
 * init methods end in `initAsync` and differ only in the address hook they pass. A remote catalog
 * has to get through a HEAD request and then the load itself; a failure in either is reported and
 * leaves the local catalog in use. A failed initialisation or download is reported and then
 * thrown. Reports go to one shared tracker, which may be null.
 */
#include "Core/Asset/AssetBootstrap.h"

#include "Core/Asset/ScopedContentHandle.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/ContentLayout.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Stopwatch.h"
#include "Engine/Net/WebRequest.h"

namespace Veltra::Core {

namespace {

using Stage = AssetBootstrapTrackStage;
using Status = AssetBootstrapTrackStatus;

// Reported when a content operation fails, as there is no HTTP status to pass on. A failed catalog
// check reports the response's status instead, or 0 when the request threw.
constexpr int64_t OwnFailureCode = -1;

RunState<std::shared_ptr<IAssetBootstrapTracker>> tracker;

void report(Stage stage, Status status, int64_t errorCode = 0, const std::string& errorMsg = "")
{
    // The local copy keeps the receiver alive during `Track`, even if that call sets another
    // tracker.
    if (const std::shared_ptr<IAssetBootstrapTracker> receiver = *tracker)
        receiver->Track(stage, status, errorCode, errorMsg);
}

// Swaps only the last path segment, and only if it equals `oldFileName` in any letter case. With
// "a.json" and "b.json", "x/y/a.json" has its name at index 4 and becomes "x/y/b.json";
// "x/y/c.json" comes back as it was.
std::string replaceFileNameAtEnd(const std::string& value, std::string_view oldFileName, const std::string& newFileName)
{
    // Without a separator, `find_last_of` gives npos, and adding 1 wraps to 0: the whole value is
    // then the file name.
    const size_t nameStart = value.find_last_of("/\\") + 1;
    if (newFileName.empty() || !Strings::EqualsIgnoreCase(value.substr(nameStart), oldFileName))
        return value;
    return value.substr(0, nameStart) + newFileName;
}

// All three fields have to match, so that the hook leaves the address of every other location
// alone.
bool isRuntimeSettings(const ResourceLocation& location)
{
    return location.PrimaryKey == ResourceLocation::RuntimeDataKey &&
           location.ProviderId == ResourceLocation::JsonProvider &&
           location.ResourceType == ResourceLocation::RuntimeDataType;
}

Task<> runInitializeAsync()
{
    report(Stage::Initialize, Status::Start);
    const ScopedContentHandle handle(ContentSystem::Initialize());
    co_await handle->Wait();
    // The report has to come before `ThrowIfFailed`, which ends this task and, through
    // `initAsync`, keeps the remote catalog from being tried.
    if (!handle->IsSucceeded())
        report(Stage::Initialize, Status::Failure, OwnFailureCode, ErrorMessage(handle->Failure()));
    handle->ThrowIfFailed();

    VLOG_YELLOW("[AssetBootstrap]默认初始化完成");
    report(Stage::Initialize, Status::Success);
}

std::string describeRequestError(const WebResponse& response)
{
    const std::string text = response.ErrorText.empty() ? ToText(response.Outcome) : response.ErrorText;
    // Without a status from the server the HTTP part is left out; a 404 would read "<outcome>:
    // HTTP 404, <text>".
    if (response.StatusCode <= 0)
        return Format("{0}: {1}", response.Outcome, text);
    return Format("{0}: HTTP {1}, {2}", response.Outcome, response.StatusCode, text);
}

// A HEAD request asks whether the catalog can be had without fetching its body. Every failure
// becomes false and not an exception, because the launch can go on with the local catalog.
Task<bool> checkRemoteCatalogAvailableAsync(std::string catalogUrl)
{
    report(Stage::CheckCatalog, Status::Start);
    WebResponse response;
    try {
        // Built inside the `try`, so that an exception from the constructor also falls back to the
        // local catalog.
        WebRequest request({.Method = WebMethod::Head,
                            .Url = catalogUrl,
                            .Timeout = std::chrono::seconds(AssetBootstrap::CatalogAvailabilityTimeoutSeconds)});
        response = co_await request.Send();
    } catch (const std::exception& error) {
        VLOG_YELLOW("[AssetBootstrap]远端catalog检查异常，使用本地catalog: " + OutsideText(catalogUrl) + ", " +
                    error.what());
        report(Stage::CheckCatalog, Status::Failure, 0, error.what());
        co_return false;
    }

    if (response.IsSuccess()) {
        report(Stage::CheckCatalog, Status::Success);
        co_return true;
    }
    const std::string text = describeRequestError(response);
    VLOG_YELLOW("[AssetBootstrap]远端catalog不可读取，使用本地catalog: " + OutsideText(catalogUrl) + ", " + text);
    report(Stage::CheckCatalog, Status::Failure, response.StatusCode, text);
    co_return false;
}

Task<> switchCatalogAsync(std::string catalogUrl, std::string catalogHash)
{
    // Taken before the load, so that the list names only the locators in force until now and not
    // one that the new catalog brings.
    const auto earlierLocators = ContentSystem::Locators();
    report(Stage::UpdateCatalog, Status::Start);
    const ScopedContentHandle handle(ContentSystem::LoadCatalog(catalogUrl, catalogHash));
    co_await handle->Wait();

    if (!handle->IsSucceeded()) {
        const std::string message = ErrorMessage(handle->Failure());
        VLOG_YELLOW("[AssetBootstrap]远端catalog加载失败，使用本地catalog: " + message);
        report(Stage::UpdateCatalog, Status::Failure, OwnFailureCode, message);
        co_return;
    }
    // Reached only after a successful load. Removing the earlier locators any sooner would leave
    // nothing to fall back on when the load fails.
    for (const auto& locator : earlierLocators)
        ContentSystem::RemoveLocator(locator);
    VLOG_GREEN("[AssetBootstrap]catalog加载完成: " + OutsideText(catalogHash));
    report(Stage::UpdateCatalog, Status::Success);
}

// Decides whether there is a remote catalog to try. In the editor it returns without any report,
// while a blank base path or version is reported as `NoUpdate`.
Task<> loadRemoteCatalogAsync(std::string resCdnUrl, std::string catalogHash)
{
    if (Application::IsEditor()) {
        VLOG_YELLOW("[AssetBootstrap]编辑器环境使用本地catalog");
        co_return;
    }

    VLOG_YELLOW("[AssetBootstrap]开始加载服务器指定catalog");
    if (Strings::IsBlank(resCdnUrl)) {
        report(Stage::CheckCatalog, Status::NoUpdate);
        VLOG_YELLOW("[AssetBootstrap]资源CDN路径为空，使用本地catalog");
        co_return;
    }
    if (Strings::IsBlank(catalogHash)) {
        report(Stage::CheckCatalog, Status::NoUpdate);
        VLOG_YELLOW("[AssetBootstrap]服务器未返回catalog版本，使用本地catalog");
        co_return;
    }

    // The trimming avoids a double slash: "cdn/res/" and "ab12" give "cdn/res/catalog_ab12.json".
    const std::string catalogUrl = Format("{0}/catalog_{1}.json", Strings::TrimEnd(resCdnUrl, "/"), catalogHash);
    VLOG_YELLOW("[AssetBootstrap]加载服务器下发catalog: " + OutsideText(catalogUrl));
    if (co_await checkRemoteCatalogAvailableAsync(catalogUrl))
        co_await switchCatalogAsync(catalogUrl, catalogHash);
}

Task<> initAsync(std::string resCdnUrl, std::string catalogHash, ContentSystem::AddressHook hook)
{
    // The stopwatch starts here, where the capture is initialised, so the logged time covers
    // everything below, on success and on failure alike.
    const auto logTime = [stopwatch = Stopwatch()] {
        VLOG_RED(Format("[AssetBootstrap]资源系统初始化完成, 耗时={0}ms", stopwatch.ElapsedMilliseconds()));
    };
    // The hook and the remote base are set before initialisation starts, so that they are in place
    // for the addresses it needs, those of the runtime settings among them.
    ContentSystem::SetAddressHook(std::move(hook));
    ContentSystem::SetRemoteBase(std::string(Strings::TrimEnd(resCdnUrl, "/")));
    try {
        co_await runInitializeAsync();
        co_await loadRemoteCatalogAsync(resCdnUrl, catalogHash);
    } catch (...) {
        logTime();
        throw;
    }
    logTime();
}

Task<int64_t> downloadSizeAsync(std::string label)
{
    const ScopedContentHandle handle(ContentSystem::GetDownloadSize(label));
    co_await handle->Wait();
    handle->ThrowIfFailed();
    co_return handle->DownloadSize();
}

Task<> downloadAsync(std::string label, Action<float> onProgress)
{
    const ScopedContentHandle handle(ContentSystem::DownloadDependencies(label));
    // Polls once a frame to feed the progress callback. A handle that is done at once skips the
    // loop, and the caller still hears the final 1.
    while (!handle->IsDone()) {
        onProgress(handle->PercentComplete());
        co_await NextFrame();
    }
    // Comes before the last progress call, so that a failed download does not announce completion
    // there.
    handle->ThrowIfFailed();
    onProgress(1.0f);
}

} // namespace

void AssetBootstrap::SetTracker(std::shared_ptr<IAssetBootstrapTracker> bootTracker)
{
    *tracker = std::move(bootTracker);
}

Task<> AssetBootstrap::InitForAppAsync(std::string resCdnUrl, std::string catalogHash)
{
    return initAsync(std::move(resCdnUrl), std::move(catalogHash), {});
}

Task<> AssetBootstrap::InitForMiniGameAsync(std::string resCdnUrl, std::string catalogHash, std::string settingsVer)
{
    // Version "7" gives "settings_7.json". An empty version gives an empty name, which makes
    // `replaceFileNameAtEnd` return the address unchanged.
    const std::string settingsFile = settingsVer.empty() ? "" : "settings_" + settingsVer + ".json";
    // The file name is captured by value because the hook is still called after this method has
    // returned.
    return initAsync(std::move(resCdnUrl), std::move(catalogHash), [settingsFile](const ResourceLocation& location) {
        if (Application::IsEditor() || !isRuntimeSettings(location))
            return location.InternalAddress;
        return replaceFileNameAtEnd(location.InternalAddress, ContentLayout::SettingsFile, settingsFile);
    });
}

Task<> AssetBootstrap::DownloadByLabelAsync(std::string label, Action<float> onProgress)
{
    if (Strings::IsBlank(label)) {
        VLOG_YELLOW("[AssetBootstrap]DownloadByLabel传入label为空，跳过");
        co_return;
    }
    // An empty callback is replaced by one that does nothing, so the calls below need no check.
    if (!onProgress)
        onProgress = [](float) {};

    const Stopwatch stopwatch;
    const int64_t size = co_await downloadSizeAsync(label);
    // This path also ends with a progress of 1, so a caller's progress display completes even
    // though nothing was fetched.
    if (size <= 0) {
        // An update that only drops assets has nothing to download.
        ContentSystem::RemoveStaleFiles();
        VLOG_YELLOW("[AssetBootstrap]Label[" + label + "]本地已最新，跳过下载");
        report(Stage::DownloadHotUpdate, Status::NoUpdate);
        onProgress(1.0f);
        co_return;
    }

    VLOG_YELLOW(Format("[AssetBootstrap]Label[{0}]开始下载, 大小={1}", label, size));
    report(Stage::DownloadHotUpdate, Status::Start);
    try {
        co_await downloadAsync(label, onProgress);
        VLOG_GREEN(Format("[AssetBootstrap]Label[{0}]下载完成, 耗时={1}ms", label, stopwatch.ElapsedMilliseconds()));
        report(Stage::DownloadHotUpdate, Status::Success);
    } catch (const std::exception& error) {
        VLOG_ERROR("[AssetBootstrap]Label[" + label + "]下载失败: " + error.what());
        report(Stage::DownloadHotUpdate, Status::Failure, OwnFailureCode, error.what());
        // Rethrown after the report, so that the awaiting caller learns of the failure as well as
        // the tracker.
        throw;
    }
}

} // namespace Veltra::Core
