#pragma once

#include "Engine/Net/WebRequestOptions.h"
#include "Engine/Net/WebResponse.h"

#include <atomic>
#include <mutex>

struct curl_slist;

namespace Veltra {

/// One request on its way, from server to server while it is redirected. Internal to the network layer.
/// `Abort`, `ReleaseSink` and `BytesReceived` suit any thread; the rest belongs to the thread of its `TransferSet`.
class Transfer {
public:
    explicit Transfer(WebRequestOptions options);
    ~Transfer();

    /// Prepares `Handle()` for the first server. False when the request has ended instead.
    bool Begin();
    /// Takes the library's verdict on one exchange. True when `Handle()` is prepared for the next server.
    bool EndExchange(int verdict);
    void* Handle() const { return _handle; }

    /// Ends the transfer as a connection error, if it is aborted or has stalled.
    bool GiveUpIfDue();
    /// The result of an ended transfer.
    WebResponse TakeResponse() { return std::move(_response); }

    void Abort();
    /// Waits for a call of the sink that is under way.
    void ReleaseSink();
    uint64_t BytesReceived() const { return _bytesReceived; }

private:
    using Clock = std::chrono::steady_clock;

    bool prepareExchange();
    void applyMethodAndBody();
    void applyHeaders(bool isFirstServer);
    bool followRedirect(std::string target);
    void finishBody();
    bool receive(std::string_view bytes);
    template <typename Use>
    bool useSink(Use use);
    int64_t status() const;
    void end(WebOutcome outcome, std::string errorText);

    WebRequestOptions _options;
    WebResponse _response;
    const bool _hasSink;
    std::mutex _sinkMutex;
    std::atomic<bool> _isAborted = false;
    std::atomic<uint64_t> _bytesReceived = 0;

    void* _handle = nullptr;
    curl_slist* _headerLines = nullptr;
    std::string _libraryError;
    std::string _firstOrigin;
    int _redirects = 0;
    Clock::time_point _startedAt;
    Clock::time_point _lastMovedAt;
    int64_t _bytesSent = 0;
};

} // namespace Veltra
