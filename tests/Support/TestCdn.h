#pragma once

#include "Engine/Base/Signature.h"
#include "Engine/Content/ContentFolder.h"
#include "Support/TestServer.h"

namespace Veltra {

/// A loopback CDN for assets made in a test.
class TestCdn : public TestServer {
public:
    /// Serves the assets, and their catalog as "/catalog_<version>.json" with its signature by the build's key.
    void Publish(const std::string& version, const std::vector<SourceAsset>& assets);

    /// The key that the build's launchers trust, as `pack` finds it.
    static SigningKey BuildKey();

    /// Makes `assets` the local catalog of an app whose streaming assets are in `folder`, for this run of the engine.
    /// Those without a label ship in the app.
    static void InstallApp(const std::string& folder, const std::vector<SourceAsset>& assets);

    /// The path under which an asset's file is requested.
    static std::string PathOf(const SourceAsset& asset);
    /// The paths of the asset files requested since the last call.
    std::vector<std::string> TakeFileRequests();
};

} // namespace Veltra
