#include "Engine/Content/ContentDownloader.h"

#include "Engine/Base/Errors.h"

namespace Veltra {

namespace {

// What servers have come to expect of one client.
constexpr size_t MaxParallelDownloads = 6;

} // namespace

void FileDownload::ThrowIfFailed() const
{
    if (_failure)
        throw IoError("Cannot download '" + _entry.Address + "': " + *_failure);
}

int64_t FileDownload::BytesReceived() const
{
    if (_request)
        return std::min(static_cast<int64_t>(_request->BytesReceived()), _entry.File.Size);
    return _isDone && !_failure ? _entry.File.Size : 0;
}

void FileDownload::start(const ContentCache& cache)
{
    try {
        _options.Sink = cache.BeginAdding(_entry.File);
        _request.emplace(std::move(_options));
        _response = _request->Send();
    } catch (const IoError& error) {
        fail(error.what());
    }
}

void FileDownload::poll()
{
    if (!_request || !_response->IsDone())
        return;
    const WebResponse response = _response->Result();
    _request.reset();
    _isDone = true;
    if (!response.IsSuccess())
        fail(response.ErrorText);
}

void FileDownload::fail(const std::string& reason)
{
    _isDone = true;
    _failure = reason;
}

std::shared_ptr<FileDownload> ContentDownloader::Fetch(const CatalogEntry& entry, const WebRequestOptions& options)
{
    std::weak_ptr<FileDownload>& known = _downloadByDigest[entry.File.Sha256];
    std::shared_ptr<FileDownload> download = known.lock();
    if (!download || download->IsDone()) {
        known = download = std::make_shared<FileDownload>(entry, options);
        _waiting.push_back(download);
    }
    return download;
}

void ContentDownloader::Advance()
{
    collectEnded();
    startWaiting();
}

void ContentDownloader::collectEnded()
{
    std::erase_if(_running, [](const std::weak_ptr<FileDownload>& running) {
        const std::shared_ptr<FileDownload> download = running.lock();
        if (download)
            download->poll();
        return !download || download->IsDone();
    });
}

void ContentDownloader::startWaiting()
{
    for (; !_waiting.empty() && _running.size() < MaxParallelDownloads; _waiting.pop_front()) {
        if (const std::shared_ptr<FileDownload> download = _waiting.front().lock()) {
            download->start(_cache);
            _running.push_back(download);
        }
    }
    if (_running.empty())
        _downloadByDigest.clear();
}

} // namespace Veltra
