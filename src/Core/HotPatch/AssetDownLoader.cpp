#include "Core/HotPatch/AssetDownLoader.h"

#include "Core/HotPatch/DownloadThread.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"

namespace Veltra::Core {
namespace {

template <class T>
T takeFirst(std::deque<T>& queue)
{
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

AssetDownLoader::AssetDownLoader(BundleModuleEnum module, std::deque<HotFileInfo> downloadQueue,
                                 std::string downloadUrl, std::string saveFolder, DownloadEvent onSuccess,
                                 DownloadEvent onFailure, DownloadEvent onFinish)
    : mModule(module), mHotAssetsSavePath(std::move(saveFolder)), mAssetsDownloadPath(std::move(downloadUrl)),
      mDownloadSuccessEvent(std::move(onSuccess)), mDownloadFailureEvent(std::move(onFailure)),
      mDownloadFinishEvent(std::move(onFinish)), mDownloadQueue(std::move(downloadQueue))
{}

AssetDownLoader::~AssetDownLoader()
{
    _stop.request_stop();
    for (std::thread& thread : mAllDownloadThreadList)
        thread.join();
}

void AssetDownLoader::StartThreadDownloadQueue()
{
    const std::lock_guard guard(_lock);
    for (; _workerCount < MAX_DOWNLOAD_THREAD_COUNT && !mDownloadQueue.empty(); ++_workerCount) {
        Log::Info(Format("[AssetDownLoader] Start Download AssetBundle, index: {0}/{1}", _workerCount,
                         MAX_DOWNLOAD_THREAD_COUNT));
        mAllDownloadThreadList.emplace_back(&AssetDownLoader::work, this, takeFirst(mDownloadQueue));
    }
}

void AssetDownLoader::OnMainThreadUpdate()
{
    std::unique_lock guard(_lock);
    if (mDownloadEventHandlerQueue.empty())
        return;
    const DownloadEventHandler next = takeFirst(mDownloadEventHandlerQueue);
    guard.unlock();
    next.downloadEvent->CallIfSet(next.hotFileInfo, 100);
}

void AssetDownLoader::work(HotFileInfo file)
{
    for (;;) {
        const bool isInPlace =
            DownloadThread(mModule, file, mAssetsDownloadPath, mHotAssetsSavePath).StartDownload(_stop.get_token());

        const std::lock_guard guard(_lock);
        mDownloadEventHandlerQueue.push_back({file, isInPlace ? &mDownloadSuccessEvent : &mDownloadFailureEvent});
        if (mDownloadQueue.empty() || _stop.stop_requested()) {
            if (--_workerCount == 0)
                mDownloadEventHandlerQueue.push_back({{}, &mDownloadFinishEvent});
            return;
        }
        file = takeFirst(mDownloadQueue);
    }
}

} // namespace Veltra::Core
