#pragma once

#include "Engine/Content/ContentCache.h"
#include "Engine/Net/WebRequestOptions.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Veltra {

struct DownloadJob;

/// One file on its way into the cache. It is abandoned when nobody holds it any more.
class FileDownload {
public:
    explicit FileDownload(std::shared_ptr<DownloadJob> job) : _job(std::move(job)) {}
    ~FileDownload();

    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;

    bool IsDone() const;
    /// Whether the file is in the cache by now. Throws `IoError` once the download has failed.
    bool HasArrived() const;
    int64_t BytesReceived() const;

private:
    std::shared_ptr<DownloadJob> _job;
};

/// Downloads files into the cache, each only once however many ask for it. A few threads, which live only while there
/// is work, take one file after the other, so the pace does not depend on the frame rate. Call it on the main thread.
class ContentDownloader {
public:
    /// `cache` must outlive the downloader.
    explicit ContentDownloader(const ContentCache& cache) : _cache(cache) {}

    std::shared_ptr<FileDownload> Fetch(const CatalogEntry& entry, WebRequestOptions options);

private:
    void enqueue(std::shared_ptr<DownloadJob> job);
    void work(const std::stop_token& stop);
    std::shared_ptr<DownloadJob> takeJobOrRetire(const std::stop_token& stop);

    const ContentCache& _cache;
    std::map<std::string, std::weak_ptr<FileDownload>> _downloadByDigest;

    std::mutex _mutex;
    std::deque<std::shared_ptr<DownloadJob>> _waiting;
    size_t _busyWorkers = 0;
    // Last, so that they stop before all that they use goes.
    std::vector<std::jthread> _workers;
};

} // namespace Veltra
