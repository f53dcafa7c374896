#pragma once

#include "Core/HotPatch/AssetsBundleSetting.h"
#include "Core/HotPatch/HotAssetsManifest.h"

#include <deque>
#include <mutex>
#include <thread>

namespace Veltra::Core {

/// Gets the file and a progress of 100. The finish event's file is empty.
using DownloadEvent = Action<const HotFileInfo&, int32_t>;

/// Works off a queue of patch files on up to three threads, and hands the outcomes to the main thread. Its
/// destruction stops the threads and waits for them.
class AssetDownLoader {
public:
    static constexpr int32_t MAX_DOWNLOAD_THREAD_COUNT = 3;

    AssetDownLoader(BundleModuleEnum module, std::deque<HotFileInfo> downloadQueue, std::string downloadUrl,
                    std::string saveFolder, DownloadEvent onSuccess, DownloadEvent onFailure, DownloadEvent onFinish);
    ~AssetDownLoader();

    /// Call it once.
    void StartThreadDownloadQueue();

    /// Raises at most one event: call it every frame. The finish event is the last, whatever the outcomes were.
    void OnMainThreadUpdate();

private:
    struct DownloadEventHandler {
        HotFileInfo hotFileInfo;
        const DownloadEvent* downloadEvent;
    };

    void work(HotFileInfo file);

    const BundleModuleEnum mModule;
    const std::string mHotAssetsSavePath;
    const std::string mAssetsDownloadPath;
    const DownloadEvent mDownloadSuccessEvent;
    const DownloadEvent mDownloadFailureEvent;
    const DownloadEvent mDownloadFinishEvent;

    /// Guards the two queues and the count.
    std::mutex _lock;
    std::deque<HotFileInfo> mDownloadQueue;
    std::deque<DownloadEventHandler> mDownloadEventHandlerQueue;
    int32_t _workerCount = 0;

    std::stop_source _stop;
    std::vector<std::thread> mAllDownloadThreadList;
};

} // namespace Veltra::Core
