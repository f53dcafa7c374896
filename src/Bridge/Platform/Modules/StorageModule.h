#pragma once

#include "Engine/Base/Delegate.h"
#include <memory>
#include <string>

namespace Veltra {
class WebRequest;
}

namespace Veltra::Bridge {

/// A bundle of assets that a host has downloaded.
class IAssetBundle {
public:
    virtual ~IAssetBundle() = default;
    virtual void Unload(bool unloadAllLoadedObjects) = 0;
};

class StorageModule {
public:
    std::string GetPersistentDataPath() const;

    /// Creates or replaces the file, then calls back with its path. Throws `IoError`, without calling back.
    void WriteFile(const std::string& filePath, std::string_view bytes,
                   const Action<const std::string&>& callback) const;

    // Only a mini-game host downloads bundles; the app answers null.
    std::shared_ptr<WebRequest> GetAssetBundle(const std::string& /*url*/) const { return nullptr; }
    std::shared_ptr<IAssetBundle> GetAssetBundleByRequest(const std::shared_ptr<WebRequest>& /*request*/) const
    {
        return nullptr;
    }
    void SetPreloadConcurrent(int32_t /*count*/) const {}

    /// With everything that was loaded from it. Null is ignored.
    void UnloadAssetBundle(const std::shared_ptr<IAssetBundle>& bundle) const;
};

} // namespace Veltra::Bridge
