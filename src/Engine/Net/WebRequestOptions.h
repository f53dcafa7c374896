#pragma once

#include "Engine/Net/BodySink.h"
#include "Engine/Net/WebHeaders.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace Veltra {

enum class WebMethod { Get, Head, Post, Put, Delete };

/// What to send, and what to do with the answer. The time limits run on real time, not on the engine's clocks.
struct WebRequestOptions {
    WebMethod Method = WebMethod::Get;
    /// An absolute `http://` or `https://` address; anything else fails as a connection error.
    std::string Url;
    /// An empty value is sent as such. A request with a line break in a header fails without being sent.
    WebHeaders Headers;
    /// Labelled "application/octet-stream" unless `Headers` says otherwise. For a form, see `WebForm`.
    std::optional<std::string> Body;
    /// The limit for the whole request, redirects included; 0 for none.
    std::chrono::milliseconds Timeout{0};
    /// The request fails when no byte moves for this long, whatever `Timeout` says.
    std::chrono::milliseconds StallLimit = std::chrono::seconds(30);
    /// Takes the body in place of `WebResponse::Body`.
    std::shared_ptr<BodySink> Sink;
    /// The most that `WebResponse::Body` may hold. A sink sets its own limit.
    size_t MaxBodyBytes = 64 * 1024 * 1024;
};

} // namespace Veltra
