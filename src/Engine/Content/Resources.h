#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Content/Asset.h"

namespace Veltra {

/// The assets that ship inside the app, under content/, by their path without its ending: "UI/UI_Launch".
/// Loading one again gives the same object for as long as it stays loaded. Main thread only.
class Resources {
public:
    /// Null when there is no such asset of that type. Throws `FormatError`, naming the file, for a damaged one.
    template <std::derived_from<Asset> T>
    static std::shared_ptr<T> Load(const std::string& path)
    {
        return std::static_pointer_cast<T>(Load(path, typeid(T)));
    }

    static std::shared_ptr<Asset> Load(const std::string& path, const std::type_info& type);

    /// Forgets the asset, so that it goes when its last holder lets go.
    static void Unload(const std::shared_ptr<Asset>& asset);

    /// In the next frame, unloads every asset that nobody else holds.
    static Task<> UnloadUnused();

    static size_t LoadedCount();

    /// For the rest of the run, looks in `folder` first.
    static void AddFolder(const std::string& folder);
};

} // namespace Veltra
