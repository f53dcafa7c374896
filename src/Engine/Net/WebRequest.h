#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Net/WebRequestOptions.h"
#include "Engine/Net/WebResponse.h"

#include <cstdint>
#include <memory>

namespace Veltra {

class Transfer;

/// One HTTP request. Main thread only; worker threads use `BlockingGet`.
///
///     WebRequest request({.Url = url, .Timeout = std::chrono::seconds(5)});
///     const WebResponse response = co_await request.Send();
///
/// The bytes move on a thread of their own, so a request neither blocks a frame nor waits for one. Connections are
/// reused, certificates are verified, and redirects are followed, taking no header of the caller's to another server.
class WebRequest {
public:
    explicit WebRequest(WebRequestOptions options);
    /// Aborts the request if it is still under way.
    ~WebRequest();

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// Starts the request; call it once. The task ends in a later frame and carries every failure in its response
    /// rather than throwing it. The sink has been released by then.
    Task<WebResponse> Send();

    /// Stops the transfer, which then ends as a connection error in a later frame, unless its whole answer had
    /// already arrived. The sink has been released by the time this returns.
    void Abort();

    /// How much of a successful answer's body has arrived so far.
    uint64_t BytesReceived() const;

private:
    std::shared_ptr<Transfer> _transfer;
    bool _isSent = false;
};

} // namespace Veltra
