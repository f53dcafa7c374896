#pragma once

#include "Engine/Net/WebRequestOptions.h"
#include "Engine/Net/WebResponse.h"

#include <stop_token>

namespace Veltra {

/// Performs a request on the calling thread, under the same rules as `WebRequest`; the sink runs on that thread too.
/// For worker threads only. A stop request ends it at once, as a connection error.
WebResponse BlockingGet(WebRequestOptions options, std::stop_token stop = {});

} // namespace Veltra
