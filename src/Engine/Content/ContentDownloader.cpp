/*
 * Brings catalogued files into the cache on worker threads. Fetch joins a running download or
 * queues a job; a worker takes the job and streams the response through a counting sink into the
 * cache's sink. The handle and the worker share the job, through which progress, failure and the
 * request to stop travel. The mutex guards the queue and the worker count, but not the map of
 * known downloads, which belongs to the thread that calls Fetch.
 */
#include "Engine/Content/ContentDownloader.h"

#include "Engine/Base/Errors.h"
#include "Engine/Net/BlockingGet.h"

#include <atomic>

namespace Veltra {

struct DownloadJob {
    CatalogEntry Entry;
    WebRequestOptions Options;
    std::stop_source Abandoned{};
    std::atomic<int64_t> BytesReceived = 0;
    /// Written by the worker before it sets `IsDone`.
    std::optional<std::string> Failure{};
    std::atomic<bool> IsDone = false;
};

namespace {

// What servers have come to expect of one client.
constexpr size_t MaxParallelDownloads = 6;

class CountingSink final : public BodySink {
public:
    CountingSink(std::shared_ptr<BodySink> sink, std::atomic<int64_t>& count) : _sink(std::move(sink)), _count(count) {}

    void Write(std::string_view bytes) override
    {
        _sink->Write(bytes);
        // Counted after the write, so bytes that the inner sink refuses with an exception do not
        // show as progress.
        _count += static_cast<int64_t>(bytes.size());
    }

    void Finish() override { _sink->Finish(); }

private:
    std::shared_ptr<BodySink> _sink;
    std::atomic<int64_t>& _count;
};

void perform(DownloadJob& job, const ContentCache& cache, std::optional<BlockingClient>& client)
{
    try {
        // Created inside the try block, so a failure here becomes the job's failure instead of
        // ending the thread. The worker's later jobs reuse the client.
        if (!client)
            client.emplace();
        WebRequestOptions options = job.Options;
        options.Sink = std::make_shared<CountingSink>(cache.BeginAdding(job.Entry.File), job.BytesReceived);
        const WebResponse response = client->Get(std::move(options), job.Abandoned.get_token());
        if (!response.IsSuccess())
            job.Failure = response.ErrorText;
    } catch (const std::exception& error) {
        job.Failure = error.what();
    }
    job.IsDone = true;
}

} // namespace

FileDownload::~FileDownload()
{
    // The worker holds the job too, so the job outlives this handle until the worker lets go.
    _job->Abandoned.request_stop();
}

bool FileDownload::IsDone() const
{
    return _job->IsDone;
}

bool FileDownload::HasArrived() const
{
    if (!IsDone())
        return false;
    // Failure is not atomic; it may be read only after IsDone has been seen true.
    if (_job->Failure)
        throw IoError("Cannot download '" + _job->Entry.Address + "': " + *_job->Failure);
    return true;
}

int64_t FileDownload::BytesReceived() const
{
    return _job->BytesReceived;
}

std::shared_ptr<FileDownload> ContentDownloader::Fetch(const CatalogEntry& entry, WebRequestOptions options)
{
    // Entries with equal bytes share one download, and a caller that joins it has its own options
    // ignored. A finished download is not reused, so calling Fetch again retries a failed one.
    std::weak_ptr<FileDownload>& known = _downloadByDigest[entry.File.Sha256];
    std::shared_ptr<FileDownload> download = known.lock();
    if (!download || download->IsDone()) {
        const std::shared_ptr<DownloadJob> job(new DownloadJob{entry, std::move(options)});
        known = download = std::make_shared<FileDownload>(job);
        enqueue(job);
    }
    return download;
}

void ContentDownloader::enqueue(std::shared_ptr<DownloadJob> job)
{
    const std::scoped_lock lock(_mutex);
    _waiting.push_back(std::move(job));
    // Joins the retired threads. This cannot deadlock under the lock, because a worker lowers the
    // count as its last act under the mutex.
    if (_busyWorkers == 0)
        _workers.clear();
    // With six workers busy, a seventh job just waits in the queue. A new worker cannot take a job
    // before this lock is released, so it is counted before it can retire.
    if (_busyWorkers < MaxParallelDownloads) {
        _workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
        ++_busyWorkers;
    }
}

void ContentDownloader::work(const std::stop_token& stop)
{
    std::optional<BlockingClient> client;
    while (const std::shared_ptr<DownloadJob> job = takeJobOrRetire(stop)) {
        // If the stop has already been requested, the callback runs at once, and the check below
        // skips the job.
        const std::stop_callback onShutdown(stop, [&job] { job->Abandoned.request_stop(); });
        if (!job->Abandoned.stop_requested())
            perform(*job, _cache, client);
    }
}

std::shared_ptr<DownloadJob> ContentDownloader::takeJobOrRetire(const std::stop_token& stop)
{
    const std::scoped_lock lock(_mutex);
    // Finding the queue empty and leaving the count happen under one lock, so enqueue cannot rely
    // on a worker that is about to retire.
    if (_waiting.empty() || stop.stop_requested()) {
        --_busyWorkers;
        return nullptr;
    }
    std::shared_ptr<DownloadJob> job = std::move(_waiting.front());
    _waiting.pop_front();
    return job;
}

} // namespace Veltra
