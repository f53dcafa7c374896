#pragma once

#include <string_view>

namespace Veltra {

/// Takes a response body piece by piece, so that it need not fit in memory.
///
/// A sink sees only the body of a successful status, never that of a redirect or an error page. It is called off the
/// main thread, one call at a time, and never after its request has ended or been aborted. An exception that it throws
/// ends the request as `WebOutcome::DataProcessingError`, with the exception's message as the error text.
class BodySink {
public:
    virtual ~BodySink() = default;

    virtual void Write(std::string_view bytes) = 0;

    /// The whole body has arrived, possibly empty: the place to verify and commit it. Not called after a failure.
    virtual void Finish() {}
};

} // namespace Veltra
