#pragma once

#include "Engine/Base/Enum.h"

#include <cstdint>
#include <string>

namespace Veltra {

/// How a request ended.
/// - `Success`: the whole answer arrived and its status is below 400.
/// - `ConnectionError`: no whole answer: bad address, refused, timed out, stalled, cut short or aborted.
/// - `ProtocolError`: the server answered with a status of 400 or more.
/// - `DataProcessingError`: the body was too large to keep, or its sink refused it.
enum class WebOutcome { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
VELTRA_ENUM(WebOutcome, InProgress, Success, ConnectionError, ProtocolError, DataProcessingError)

/// What came of a request.
struct WebResponse {
    WebOutcome Outcome = WebOutcome::InProgress;
    /// The HTTP status of the last answer, or 0 when none arrived.
    int64_t StatusCode = 0;
    /// Empty on success. Never quotes the URL's query or the body, and what it quotes from outside, the host's name in
    /// the network library's words, is marked as such, so it is safe to log.
    std::string ErrorText;
    /// The body, unless a sink took it.
    std::string Body;

    bool IsSuccess() const { return Outcome == WebOutcome::Success; }
};

} // namespace Veltra
