#pragma once

#include <functional>
#include <string>

namespace Veltra::Dev {

/// What the gateway tells a starting client about updates.
enum class UpdatePolicy { None, HotFix, Recommended, Forced };

struct DevServerOptions {
    /// 0 takes a free port.
    int Port = 0;
    /// Served as the CDN's root; empty for no CDN.
    std::string CdnFolder;
    UpdatePolicy Update = UpdatePolicy::None;
    /// The log server refuses reports that are not signed with it. When it is empty, reports go unsigned.
    std::string SigningSecret;
    /// No text message is really sent: this is the code that each would have carried.
    std::string SmsCode = "123456";
    /// Gets one line a request, free of secrets, before the answer leaves. Called on the server's threads, one at a
    /// time.
    std::function<void(const std::string& line)> OnRequestLine;
};

} // namespace Veltra::Dev
