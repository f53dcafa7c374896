#pragma once

#include "Engine/Net/TransferSet.h"
#include "Engine/Net/WebRequestOptions.h"
#include "Engine/Net/WebResponse.h"

#include <stop_token>

namespace Veltra {

/// Performs a request on the calling thread, under the same rules as `WebRequest`; the sink runs on that thread too.
/// For worker threads only. A stop request ends it at once, as a connection error.
WebResponse BlockingGet(WebRequestOptions options, std::stop_token stop = {});

/// `BlockingGet` for a thread that makes many requests: it keeps its connections from one to the next.
class BlockingClient {
public:
    WebResponse Get(WebRequestOptions options, std::stop_token stop = {});

private:
    TransferSet _transfers;
};

} // namespace Veltra
