#pragma once

#include "DevServer/DevServerOptions.h"

#include <memory>
#include <string>

namespace Veltra::Dev {

/// Every server that the client talks to, on one loopback port, for development and tests: the gateway, the log
/// server, the passport server, the analytics and attribution receivers and the CDN. Accounts live in memory and end
/// with the server.
class DevServer {
public:
    /// Serves on threads of its own from the moment this returns. Throws `IoError` when the port is taken or the
    /// CDN folder is missing.
    explicit DevServer(DevServerOptions options);
    ~DevServer();

    /// "http://127.0.0.1:PORT": the address of all but the log server.
    std::string Url() const;
    /// The log server's base address.
    std::string LogUrl() const;

private:
    class Router;
    std::unique_ptr<Router> _router;
};

} // namespace Veltra::Dev
