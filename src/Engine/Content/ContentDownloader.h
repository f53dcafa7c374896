#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Content/ContentCache.h"
#include "Engine/Net/WebRequest.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Veltra {

/// One file on its way into the cache. It is abandoned when nobody holds it any more.
class FileDownload {
public:
    FileDownload(CatalogEntry entry, WebRequestOptions options) : _entry(std::move(entry)), _options(std::move(options))
    {}

    bool IsDone() const { return _isDone; }
    void ThrowIfFailed() const;
    int64_t BytesReceived() const;

private:
    friend class ContentDownloader;

    void start(const ContentCache& cache);
    void poll();
    void fail(const std::string& reason);

    CatalogEntry _entry;
    WebRequestOptions _options;
    std::optional<WebRequest> _request;
    std::optional<Task<WebResponse>> _response;
    bool _isDone = false;
    std::optional<std::string> _failure;
};

/// Downloads files into the cache, several at a time and each only once however many ask for it.
class ContentDownloader {
public:
    /// `cache` must outlive the downloader.
    explicit ContentDownloader(const ContentCache& cache) : _cache(cache) {}

    std::shared_ptr<FileDownload> Fetch(const CatalogEntry& entry, const WebRequestOptions& options);

    /// Notes the transfers that have ended, and starts waiting ones while there is room.
    void Advance();

private:
    void collectEnded();
    void startWaiting();

    const ContentCache& _cache;
    std::map<std::string, std::weak_ptr<FileDownload>> _downloadByDigest;
    std::deque<std::weak_ptr<FileDownload>> _waiting;
    std::vector<std::weak_ptr<FileDownload>> _running;
};

} // namespace Veltra
