#pragma once

#include "DevServer/DevServer.h"
#include "Support/ChildProcess.h"
#include "Support/TestServer.h"

namespace Veltra {

/// The local backend with the packed sample on its CDN, behind a `TestServer` that records every request and passes on
/// those that the test does not answer itself.
class TestBackend : public TestServer {
public:
    /// Where below the CDN's root the launcher looks.
    static constexpr const char* ChannelFolder = "/T7_Prod/V4/tap_android_cn";

    /// The build's own CDN folder.
    static std::string BuiltCdn();

    explicit TestBackend(Dev::UpdatePolicy policy = Dev::UpdatePolicy::None, const std::string& cdn = BuiltCdn());

    /// The settings that point a launcher here.
    EnvironmentChanges Settings() const;
    std::vector<TestRequest> RequestsWith(std::string_view partOfPath) const;

private:
    Dev::DevServer _server;
};

} // namespace Veltra
