/*
 * Finds catalog entries by address or label and settles where their bytes come from: the app, the
 * cache or the remote folder. The usual path is a look-up, then `Missing` to pick the files to
 * fetch, `Download` for those, and `Read` once they are there. The look-ups depend on the order of
 * `Locators`, in which later ones override earlier ones. Beside the cached files it keeps two
 * notes on disk for later launches: the digests of the remote catalog, which `RemoveStaleFiles`
 * consults, and a signed copy of that catalog.
 */
#include "Engine/Content/ContentStore.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/ContentLayout.h"
#include "Engine/Host/Application.h"

#include <algorithm>

namespace Veltra {

namespace {

constexpr std::string_view CacheFolder = "ContentCache";
constexpr std::string_view RemoteDigestsFile = "remote-files.txt";
constexpr std::string_view KeptCatalogsFolder = "catalogs";
// One line of a digest for each file of the remote catalog, whose every entry takes more than that, so the list is
// never longer than the largest catalog that is read. Anything longer was not written here.
constexpr size_t MaxRemoteDigestsBytes = ContentLayout::MaxCatalogBytes;

RunState<ContentStore> store;

std::string shippedPath(const LocatedEntry& located)
{
    // The digest is the file's name here as well as in the remote folder, so entries with equal
    // bytes share one file.
    return Files::Combine(located.Locator->ShippedFolder, located.Entry->File.Sha256);
}

} // namespace

ContentStore& ContentStore::I()
{
    return *store;
}

// Members are initialised in the order of their declaration, so `_folder` must stay declared
// before `_cache`, which is built from it, and `_cache` before `_downloader`, which is given it.
ContentStore::ContentStore()
    : _folder(Files::Combine(Application::DataFolder(), CacheFolder)),
      _cache(Files::Combine(_folder, ContentLayout::FilesFolder))
{}

std::optional<LocatedEntry> ContentStore::FindAddress(const std::string& address) const
{
    // Goes from the newest locator to the oldest. With the locators [local, remote] both listing
    // "a", the remote entry is returned.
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
            // Drops an entry whose address a newer locator lists too. If the local catalog labels
            // "a" and a newer one lists "a" without that label, the label no longer yields "a" at
            // all. The result can be dereferenced because this locator itself lists the address.
            if (FindAddress(entry->Address)->Entry == entry)
                found.push_back({locator, entry});
        }
    }
    return found;
}

ContentStore::Entries ContentStore::FindKey(const std::string& key) const
{
    Entries found = FindLabel(key);
    const std::optional<LocatedEntry> located = FindAddress(key);
    // One key may be both a label and an address. An entry found both ways is added once, or
    // `FindLocations` would report it twice.
    if (located && std::ranges::count(found, located->Entry, &LocatedEntry::Entry) == 0)
        found.push_back(*located);
    return found;
}

std::string ContentStore::AddressOf(const ResourceLocation& location) const
{
    return AddressHook ? AddressHook(location) : location.InternalAddress;
}

ResourceLocation ContentStore::LocationOf(const LocatedEntry& located) const
{
    const CatalogEntry& entry = *located.Entry;
    // The locator's own base comes first. The local catalog has none and falls back to the base of
    // the store, which is read at each call, so a later `SetRemoteBase` still takes effect.
    const std::string& base = located.Locator->RemoteBase.empty() ? RemoteBase : located.Locator->RemoteBase;
    const std::string url = Files::Combine(Files::Combine(base, ContentLayout::FilesFolder), entry.File.Sha256);
    // A file that is in the cache but not in the app is still given by its URL, since only the
    // shipped folder is asked here.
    return {entry.Address, std::string(ResourceLocation::AssetProvider), entry.Type,
            isShipped(located) ? shippedPath(located) : url};
}

ContentStore::Entries ContentStore::Missing(const Entries& roots, Check check) const
{
    Entries missing;
    // The views point into the entries' own digests, which the locators held by `roots` keep alive
    // during the loop.
    std::unordered_set<std::string_view> seen;
    for (const LocatedEntry& root : roots) {
        // Dependencies are looked up in the root's own catalog, not across the locators.
        for (const CatalogEntry* entry : root.Locator->Catalog.WithDependencies({root.Entry})) {
            const LocatedEntry located{root.Locator, entry};
            // A ready asset is skipped before its digest is noted, as it needs no file. Other
            // digests are handled once: two entries that share a file of 10 bytes add 10 to the
            // download size, not 20.
            if (located.ReadyAsset() || !seen.insert(entry->File.Sha256).second || isShipped(located))
                continue;
            if (check == Check::Quick ? !_cache.Contains(entry->File) : !_cache.Read(entry->File))
                missing.push_back(located);
        }
    }
    return missing;
}

std::shared_ptr<FileDownload> ContentStore::Download(const LocatedEntry& located)
{
    // The URL goes through the hook, so the hook can redirect downloads. The stall limit is the
    // one set at this moment; a later change does not reach this request.
    return _downloader.Fetch(*located.Entry, {.Url = AddressOf(LocationOf(located)), .StallLimit = StallLimit});
}

std::string ContentStore::Read(const LocatedEntry& located) const
{
    if (isShipped(located))
        return Files::Read(AddressOf(LocationOf(located)));
    if (std::optional<std::string> bytes = _cache.Read(located.Entry->File))
        return std::move(*bytes);
    // `loadEntries` catches this and answers with a thorough check of its files and one more try.
    throw IoError("The cached file of '" + located.Entry->Address + "' is damaged");
}

void ContentStore::RememberRemoteCatalog(const ContentCatalog& catalog) const
{
    std::string digests;
    for (const CatalogEntry& entry : catalog.Entries())
        digests += entry.File.Sha256 + "\n";
    try {
        try {
            // An unchanged list is not written again. A list that does not exist reads as empty,
            // so the first catalog with entries differs from it and is written.
            if (digests == rememberedDigests())
                return;
        } catch (const FileRefusedError&) {
            // Damaged, so it is written anew.
        }
        Files::CreateFolder(_folder);
        Files::Replace(Files::Combine(_folder, RemoteDigestsFile), digests);
    } catch (const IoError& error) {
        Log::Warning(std::string("The remote catalog's files were not noted: ") + error.what());
    }
}

void ContentStore::RemoveStaleFiles() const
{
    std::set<std::string> wanted;
    const auto keepFilesOf = [&](const ContentLocator& locator) {
        for (const CatalogEntry& entry : locator.Catalog.Entries())
            wanted.insert(entry.File.Sha256);
    };
    // The local catalog's files stay wanted even after `RemoveLocator` has taken its locator out
    // of `Locators`.
    if (LocalLocator)
        keepFilesOf(*LocalLocator);
    for (const auto& locator : Locators)
        keepFilesOf(*locator);

    try {
        // With no locator besides the local one, the remote catalog's files are known only from
        // the list on disk, so its digests are added. Once another locator is registered the list
        // is left aside, and files that only an older remote catalog named can go.
        if (std::ranges::all_of(Locators, [this](const auto& locator) { return locator == LocalLocator; })) {
            // Must come before `KeepOnly` in the same `try`: when the list cannot be read, nothing
            // is deleted, rather than the remote files being taken for stale.
            const std::vector<std::string> remembered = Strings::Split(rememberedDigests(), '\n');
            wanted.insert(remembered.begin(), remembered.end());
        }
        _cache.KeepOnly(wanted);
    } catch (const IoError& error) {
        Log::Warning(std::string("The content cache was not tidied: ") + error.what());
    }
}

std::optional<SignedText> ContentStore::KeptCatalog(const std::string& version) const
{
    const std::string path = keptCatalogPath(version);
    // The signature is written first, so a catalog that is there has had its signature written before it.
    if (path.empty() || !Files::Exists(path))
        return std::nullopt;
    // Bounded, and refused when it is not a plain file: a pipe or a device in its place is damage too.
    return SignedText{
        Files::ReadAtMost(path, ContentLayout::MaxCatalogBytes),
        Files::ReadAtMost(path + std::string(ContentLayout::SignatureEnding), ContentLayout::MaxSignatureFileBytes)};
}

void ContentStore::KeepCatalog(const std::string& version, const SignedText& catalog) const
{
    const std::string path = keptCatalogPath(version);
    if (path.empty())
        return;
    try {
        // Clears earlier versions first, so that one catalog at most is kept. If a write after
        // this fails, no catalog is kept and the next load fetches it again.
        ForgetKeptCatalogs();
        Files::CreateFolder(std::string(Files::FolderOf(path)));
        Files::Replace(path + std::string(ContentLayout::SignatureEnding), catalog.Signature);
        Files::Replace(path, catalog.Text);
    } catch (const IoError& error) {
        Log::Warning(std::string("The remote catalog was not kept: ") + error.what());
    }
}

void ContentStore::ForgetKeptCatalogs() const
{
    // Only what `KeepCatalog` writes: the folder may be a link to one that holds other files.
    Files::RemoveFilesWhere(Files::Combine(_folder, KeptCatalogsFolder), [](std::string_view name) {
        // Removing the ending lets one test cover both files: "catalog_7.json.sig" is judged as
        // "catalog_7.json", while "notes.txt.sig" becomes "notes.txt" and stays.
        if (name.ends_with(ContentLayout::SignatureEnding))
            name.remove_suffix(ContentLayout::SignatureEnding.size());
        return ContentLayout::IsRemoteCatalogFile(name);
    });
}

std::string ContentStore::keptCatalogPath(const std::string& version) const
{
    const std::string name = ContentLayout::RemoteCatalogFile(version);
    // The version becomes part of a file name: "1.2" gives "catalog_1.2.json", but "a/b" would
    // name a file in a subfolder. For such a version the path is empty, which `KeptCatalog` takes
    // as nothing kept and `KeepCatalog` as nothing to do.
    if (!Files::StaysInsideFolder(name) || name.find_first_of("/\\") != std::string::npos)
        return "";
    return Files::Combine(Files::Combine(_folder, KeptCatalogsFolder), name);
}

bool ContentStore::isShipped(const LocatedEntry& located) const
{
    return !located.Locator->ShippedFolder.empty() && Files::Exists(shippedPath(located));
}

std::string ContentStore::rememberedDigests() const
{
    try {
        // Only a missing list counts as empty. Other failures reach the callers, which differ:
        // `RememberRemoteCatalog` writes a refused list anew, while `RemoveStaleFiles` leaves the
        // cache as it is.
        return Files::ReadAtMost(Files::Combine(_folder, RemoteDigestsFile), MaxRemoteDigestsBytes);
    } catch (const FileNotFoundError&) {
        return "";
    }
}

} // namespace Veltra
