#pragma once

#include "Core/Asset/IAssetBootstrapTracker.h"
#include "Engine/Async/Task.h"
#include "Engine/Base/Delegate.h"

#include <memory>
#include <string>

namespace Veltra::Core {

/// Brings the content system up for a launch: initialises it, switches to the catalog that the server names, and
/// downloads a label. Main thread only.
class AssetBootstrap {
public:
    static constexpr int32_t CatalogAvailabilityTimeoutSeconds = 5;

    /// Null switches the reports off.
    static void SetTracker(std::shared_ptr<IAssetBootstrapTracker> bootTracker);

    /// Fails only when the local catalog cannot be read. Whatever goes wrong with the remote one,
    /// "<resCdnUrl>/catalog_<catalogHash>.json", is logged and reported, and leaves the catalog that was in force. That
    /// includes a remote catalog whose signature does not verify or that is not of `catalogHash`'s version: nothing
    /// that it lists is then downloaded.
    static Task<> InitForAppAsync(std::string resCdnUrl, std::string catalogHash);

    /// The same, with the content system's settings read from "settings_<settingsVer>.json" unless that is empty.
    static Task<> InitForMiniGameAsync(std::string resCdnUrl, std::string catalogHash, std::string settingsVer);

    /// Downloads what the label still needs. `onProgress` hears a value from 0 to 1 each frame, and 1 after a success.
    /// After a failure, another call fetches only what is missing.
    static Task<> DownloadByLabelAsync(std::string label, Action<float> onProgress = {});
};

} // namespace Veltra::Core
