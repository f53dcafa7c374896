#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Content/ContentHandle.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Veltra {

struct ContentLocator;

/// The addressable assets: those that ship in the app, and those that are downloaded, verified and cached.
///
/// A key is an address or a label. No operation throws; its handle carries the failure, and the caller releases it.
/// An operation that needs the catalog initialises the system first. Game code loads through `AssetLink`, which does
/// the releasing. Main thread only.
class ContentSystem {
public:
    using AddressHook = Delegate<std::string(const ResourceLocation&)>;

    /// Decides where each location is really read from. Empty: from its internal address.
    static void SetAddressHook(AddressHook hook);
    /// Where the files of the local catalog that do not ship in the app are downloaded from.
    static void SetRemoteBase(std::string url);
    /// How long a transfer may stand still before it fails. It starts as 30 s.
    static void SetStallLimit(std::chrono::milliseconds limit);

    /// Registers the local catalog. After a success it does nothing; after a failure it tries again.
    static ContentHandle Initialize();
    /// Starts with no catalog at all, for a program that brings its own locators.
    static void InitializeEmpty();

    /// Oldest first. Where several list an address, the newest wins.
    static std::vector<std::shared_ptr<ContentLocator>> Locators();
    static void AddLocator(std::shared_ptr<ContentLocator> locator);
    /// Loads that are under way or done are not affected.
    static void RemoveLocator(const std::shared_ptr<ContentLocator>& locator);
    /// Adds the locator of the catalog that is published at `url` as `version`. The bytes come from the copy kept from
    /// an earlier load when there is one, else from `url` and its signature from `url` + ".sig". Nothing of them is
    /// parsed or kept before the signature proves them made by a trusted key and they name `version`. A kept copy that
    /// fails is thrown away with a warning, and the catalog is fetched from `url` in its place. Fails with
    /// `FormatError` for a fetched catalog so refused.
    static ContentHandle LoadCatalog(const std::string& url, const std::string& version);

    /// Gives as `DownloadSize` the bytes that the key's assets and their dependencies still need.
    static ContentHandle GetDownloadSize(const std::string& key);
    /// Downloads those bytes, failing as soon as one file fails; the files that arrived are kept. A success ends with
    /// `RemoveStaleFiles`.
    static ContentHandle DownloadDependencies(const std::string& key);
    /// Rids the cache of the files that neither the local nor the latest remote catalog names. Call it only once the
    /// system is initialised.
    static void RemoveStaleFiles();

    // These three end in a later frame, and download what they need.

    /// Loads the asset as a `T` if it can be read as one, and else as what it is. An unknown address fails.
    template <std::derived_from<Asset> T>
    static ContentHandle Load(const std::string& address)
    {
        return Load(address, typeid(T));
    }

    static ContentHandle Load(const std::string& address, const std::type_info& type);
    /// Loads, in the catalog's order, the assets of the label that can be read as `type`; there may be none.
    static ContentHandle LoadByLabel(const std::string& label, const std::type_info& type);
    /// Gives as `Locations` the key's assets that can be read as `type`.
    static ContentHandle FindLocations(const std::string& key, const std::type_info& type);

    /// The handles that have not been released: all of them, or those that were asked for `key`.
    static size_t HandleCount();
    static size_t HandleCount(const std::string& key);
};

} // namespace Veltra
