#include "Engine/Content/ContentStore.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/ContentLayout.h"
#include "Engine/Host/Application.h"

namespace Veltra {

namespace {

constexpr std::string_view CacheFolder = "ContentCache";
constexpr std::string_view RemoteDigestsFile = "remote-files.txt";

RunState<ContentStore> store;

std::string shippedPath(const LocatedEntry& located)
{
    return Files::Combine(located.Locator->ShippedFolder, located.Entry->File.Sha256);
}

} // namespace

ContentStore& ContentStore::I()
{
    return *store;
}

ContentStore::ContentStore()
    : _folder(Files::Combine(Application::DataFolder(), CacheFolder)),
      _cache(Files::Combine(_folder, ContentLayout::FilesFolder))
{}

std::optional<LocatedEntry> ContentStore::FindAddress(const std::string& address) const
{
    for (auto locator = Locators.rbegin(); locator != Locators.rend(); ++locator) {
        if (const CatalogEntry* entry = (*locator)->Catalog.Find(address))
            return LocatedEntry{*locator, entry};
    }
    return std::nullopt;
}

ContentStore::Entries ContentStore::FindLabel(const std::string& label) const
{
    Entries found;
    for (const auto& locator : Locators) {
        for (const CatalogEntry* entry : locator->Catalog.WithLabel(label)) {
            if (FindAddress(entry->Address)->Entry == entry)
                found.push_back({locator, entry});
        }
    }
    return found;
}

ContentStore::Entries ContentStore::FindKey(const std::string& key) const
{
    const std::optional<LocatedEntry> located = FindAddress(key);
    return located ? Entries{*located} : FindLabel(key);
}

std::string ContentStore::AddressOf(const ResourceLocation& location) const
{
    return AddressHook ? AddressHook(location) : location.InternalAddress;
}

ResourceLocation ContentStore::LocationOf(const LocatedEntry& located) const
{
    const CatalogEntry& entry = *located.Entry;
    const std::string& base = located.Locator->RemoteBase.empty() ? RemoteBase : located.Locator->RemoteBase;
    const std::string url = Files::Combine(Files::Combine(base, ContentLayout::FilesFolder), entry.File.Sha256);
    return {entry.Address, std::string(ResourceLocation::AssetProvider), entry.Type,
            isShipped(located) ? shippedPath(located) : url};
}

ContentStore::Entries ContentStore::Missing(const Entries& roots) const
{
    Entries missing;
    std::unordered_set<std::string_view> seen;
    for (const LocatedEntry& root : roots) {
        for (const CatalogEntry* entry : root.Locator->Catalog.WithDependencies({root.Entry})) {
            const LocatedEntry located{root.Locator, entry};
            if (located.ReadyAsset() || !seen.insert(entry->File.Sha256).second)
                continue;
            if (!isShipped(located) && !_cache.Contains(entry->File))
                missing.push_back(located);
        }
    }
    return missing;
}

std::shared_ptr<FileDownload> ContentStore::Download(const LocatedEntry& located)
{
    return _downloader.Fetch(*located.Entry, {.Url = AddressOf(LocationOf(located)), .StallLimit = StallLimit});
}

std::string ContentStore::Read(const LocatedEntry& located) const
{
    if (isShipped(located))
        return Files::Read(AddressOf(LocationOf(located)));
    if (std::optional<std::string> bytes = _cache.Read(located.Entry->File))
        return std::move(*bytes);
    throw IoError("The cached file of '" + located.Entry->Address + "' is damaged");
}

void ContentStore::RemoveStaleFiles() const
{
    try {
        const std::vector<std::string> remote = Strings::Split(remoteDigests(), '\n');
        std::set<std::string> wanted(remote.begin(), remote.end());
        if (LocalLocator) {
            for (const CatalogEntry& entry : LocalLocator->Catalog.Entries())
                wanted.insert(entry.File.Sha256);
        }
        _cache.KeepOnly(wanted);
    } catch (const IoError& error) {
        Log::Warning(std::string("The content cache was not tidied: ") + error.what());
    }
}

bool ContentStore::isShipped(const LocatedEntry& located) const
{
    return !located.Locator->ShippedFolder.empty() && Files::Exists(shippedPath(located));
}

// Kept on disk, so that a launch which has to do without the remote catalog does not throw the newest files away.
std::string ContentStore::remoteDigests() const
{
    std::string digests;
    for (const auto& locator : Locators) {
        if (locator == LocalLocator)
            continue;
        for (const CatalogEntry& entry : locator->Catalog.Entries())
            digests += entry.File.Sha256 + "\n";
    }

    const std::string path = Files::Combine(_folder, RemoteDigestsFile);
    if (digests.empty())
        return Files::Exists(path) ? Files::Read(path) : "";
    Files::CreateFolder(_folder);
    Files::Replace(path, digests);
    return digests;
}

} // namespace Veltra
