#pragma once

#include "Core/Http/HttpBuilder.h"

namespace Veltra::Core {

/// Runs HTTP requests and answers with their text. Main thread only. Neither queries nor responses are ever logged:
/// they carry logins and tokens.
///
///     HttpSystem::Create(url).WithPost().WithJson(json).OnSuccess(onText).OnFailure(onError).Send();
class HttpSystem {
public:
    static HttpBuilder Create(std::string url);

    /// Answers through exactly one of the callbacks, either of which may be empty: in a later frame, or at once
    /// when the URL or the data is missing. A status of 400 or more is a failure.
    static void Send(std::string url, std::optional<HttpData> data, HttpSuccess success, HttpFailure failure);

    /// The same, with `headers` added to those of `data`.
    static void Send(std::string url, std::optional<HttpData> data, const WebHeaders& headers, HttpSuccess success,
                     HttpFailure failure);
};

} // namespace Veltra::Core
