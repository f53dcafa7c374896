#pragma once

#include "Engine/Base/Signature.h"
#include "Engine/Content/ContentFolder.h"

#include <string>
#include <vector>

namespace Veltra::Pack {

/// Gathers a game's assets and modules, and writes them out for the CDN and for the app.
/// The same input always gives the same files.
class GamePack {
public:
    /// Adds what the launcher's own content folder declares addressable.
    void AddResources(const std::string& folder);
    /// Adds a game's content folder. An asset that refers to a file which no rule names is an error.
    void AddContent(const std::string& folder);

    struct ModuleFile {
        std::string Name;
        std::string Path;
    };
    /// Adds the modules, in load order, and their manifest. One of them must be the entry module.
    void AddModules(const std::vector<ModuleFile>& modules, const std::string& generatedAtUtc);

    /// Adds to what the folder holds, since players may still be on an older catalog. Answers the catalog's version,
    /// which is `version` or, when that is empty, a digest of the catalog. The catalog names its version and gets a
    /// signature by `key` beside it, which launchers check before they believe a byte of it.
    std::string WriteCdn(const std::string& folder, std::string version, const SigningKey& key) const;
    /// Replaces the local catalog and the assets that ship with it.
    void WriteApp(const std::string& streamingAssets, const std::string& appVersion) const;

private:
    void add(const ContentFolder& folder);

    std::vector<SourceAsset> _assets;
};

} // namespace Veltra::Pack
