#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/ContentCatalog.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace Veltra {

/// A catalog that takes part in look-ups, with the places where its files are.
struct ContentLocator {
    ContentCatalog Catalog;
    /// A file that lies in this folder ships with the app and is never downloaded.
    std::string ShippedFolder{};
    /// The URL of the folder that the catalog came from. Empty: the base given to `ContentSystem::SetRemoteBase`.
    std::string RemoteBase{};
    /// Assets made in code, by address. Their entries need no file.
    std::map<std::string, std::shared_ptr<Asset>> ReadyAssets{};

    /// What has been read through this locator and is still held by someone.
    std::map<std::pair<const CatalogEntry*, std::type_index>, std::weak_ptr<Asset>> LoadedAssets{};
};

/// One entry of a locator, which it keeps alive.
struct LocatedEntry {
    std::shared_ptr<ContentLocator> Locator;
    const CatalogEntry* Entry = nullptr;

    /// Null unless the asset was made in code.
    std::shared_ptr<Asset> ReadyAsset() const;
    /// Whether it can be loaded as exactly `type`. `Asset` stands for any type.
    bool Offers(const std::type_info& type) const;
};

} // namespace Veltra
