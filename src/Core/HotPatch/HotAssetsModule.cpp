#include "Core/HotPatch/HotAssetsModule.h"

#include "Core/Extension/JsonMapperUtils.h"
#include "Core/HotPatch/AssetDownLoader.h"
#include "Core/HotPatch/PatchFiles.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Application.h"

namespace Veltra::Core {
namespace {

// A manifest lists the files of a few patches in some KiB: this leaves ample room, and bounds what a check reads.
constexpr size_t MaxManifestBytes = 16 * 1024 * 1024;

bool isInPlace(const HotFileInfo& file, const std::string& saveFolder)
{
    try {
        return Files::StaysInsideFolder(file.abName) &&
               MD5Utils::GetMd5FromFile(Files::Combine(saveFolder, file.abName)) == file.md5;
    } catch (const IoError&) {
        return false;
    }
}

std::deque<HotFileInfo> withConfigsFirst(const std::vector<HotFileInfo>& files)
{
    std::deque<HotFileInfo> queue;
    for (const HotFileInfo& file : files)
        file.abName.find("config") != std::string::npos ? queue.push_front(file) : queue.push_back(file);
    return queue;
}

} // namespace

void HotAssetsModule::StartHotAssets(Action<> startDownloadCallback, Action<BundleModuleEnum> finishDownloadCallback,
                                     bool isCheckAssetsVersion)
{
    OnFinishDownloadCallback.Add(std::move(finishDownloadCallback));
    if (!isCheckAssetsVersion)
        return;
    _run.Stop();
    _run = _host->StartRoutine(run(std::move(startDownloadCallback)));
}

HotAssetsModule::VersionCheck HotAssetsModule::CheckAssetsVersion()
{
    _localHotAssetsManifestPath = Format("{0}/Local{1}AssetsHotManifest.json", Application::DataFolder(), _module);
    _serverHotAssetsManifestPath = Format("{0}/Server{1}AssetsHotManifest.json", Application::DataFolder(), _module);
    _needDownloadAssetsList.clear();
    _assetMaxSizeM = 0;

    if (!readServerManifest())
        return {false, VersionCheck::NoManifest};
    if (!isPatchNeeded())
        return {false, VersionCheck::UpToDate};
    if (!_serverHotAssetsManifest.hotAssetsPatchList.empty())
        listNeededFiles(_serverHotAssetsManifest.hotAssetsPatchList.back());
    return {!_needDownloadAssetsList.empty(), _assetMaxSizeM};
}

bool HotAssetsModule::readServerManifest()
{
    const std::string address = PathHelperRuntime::GetHotManifestDownloadPath(_module);
    try {
        _serverManifestText = Files::ReadAtMost(address, MaxManifestBytes);
        VLOG_GREEN("Response success url: " + OutsideText(address));
        FileHelper::WriteFile(_serverHotAssetsManifestPath, _serverManifestText);
        _serverHotAssetsManifest = JsonMapperUtils::ToObject<HotAssetsManifest>(_serverManifestText);
        return true;
    } catch (const Error& error) {
        // A local file has no response code.
        VLOG_ERROR(Format("Response failed Reason: {0} - Response Code: {1}", error.what(), 0));
        return false;
    }
}

bool HotAssetsModule::isPatchNeeded() const
{
    std::vector<HotAssetsPatch> local;
    try {
        local = Json::Read<HotAssetsManifest>(Files::ReadAtMost(_localHotAssetsManifestPath, MaxManifestBytes))
                    .hotAssetsPatchList;
    } catch (const Error&) {
        // A damaged copy says as little as a missing one.
        return true;
    }
    const std::vector<HotAssetsPatch>& server = _serverHotAssetsManifest.hotAssetsPatchList;
    return !server.empty() && (local.empty() || local.back().patchVersion != server.back().patchVersion);
}

void HotAssetsModule::listNeededFiles(const HotAssetsPatch& patch)
{
    const std::string saveFolder = PathHelperRuntime::GetHotAssetSavePath(_module);
    for (const HotFileInfo& file : patch.hotAssetsList) {
        if (!isInPlace(file, saveFolder)) {
            _needDownloadAssetsList.push_back(file);
            _assetMaxSizeM += file.size / 1024;
        }
    }
}

/// Any callback may destroy the module, which stops this at its next wait: so one follows each that is not the last.
Routine HotAssetsModule::run(Action<> startDownloadCallback)
{
    co_await NextFrame();
    if (!CheckAssetsVersion().IsHot)
        co_return OnFinishDownloadCallback(_module);

    // A copy, since a check during the download may read a newer one.
    const std::string manifestText = _serverManifestText;
    bool hasFailed = false;
    bool isDrained = false;
    AssetDownLoader downloader(
        _module, withConfigsFirst(_needDownloadAssetsList), _serverHotAssetsManifest.downLoadURL,
        PathHelperRuntime::GetHotAssetSavePath(_module),
        [this](const HotFileInfo& file, int32_t) { onFileArrived(file); },
        [&](const HotFileInfo&, int32_t) { hasFailed = true; }, [&](const HotFileInfo&, int32_t) { isDrained = true; });
    startDownloadCallback.CallIfSet();
    downloader.StartThreadDownloadQueue();
    while (!isDrained) {
        co_await NextFrame();
        downloader.OnMainThreadUpdate();
    }
    if (!hasFailed)
        RunGuarded([&] { FileHelper::WriteFile(_localHotAssetsManifestPath, manifestText); });
    OnFinishDownloadCallback(_module);
}

void HotAssetsModule::onFileArrived(const HotFileInfo& file) const
{
    const bool hasSuffix = file.abName.find('.') != std::string::npos;
    const std::string name =
        hasSuffix ? Strings::Replace(file.abName, AssetsBundleSetting::I().ABSuffix, "") : file.abName;
    (name.find("bundleconfig") != std::string::npos ? _onDownLoadABConfigListener : _onDownLoadAssetBundleListener)
        .CallIfSet(name);
}

} // namespace Veltra::Core
