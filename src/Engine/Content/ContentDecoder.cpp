/*
 * Turns a located entry into an asset by giving a reader its bytes and a callback for the paths it
 * meets inside. DecodeEntry picks the reader, decode reads and remembers the result, and resolve
 * leads back into decode for dependencies, so nested assets load by recursion.
 */
#include "Engine/Content/ContentDecoder.h"

#include "Engine/Content/ContentStore.h"
#include "Engine/Content/Resources.h"

#include <algorithm>

namespace Veltra {

namespace {

/// The entries whose reading has led to this one.
using Chain = std::vector<const CatalogEntry*>;

std::shared_ptr<Asset> decode(const LocatedEntry& located, const AssetReader& reader, Chain chain);

std::shared_ptr<Asset> resolve(const LocatedEntry& from, const std::string& path, const std::type_info& type,
                               const Chain& chain)
{
    // Only listed dependencies are tried; any other path goes to Resources, even if the catalog
    // has it.
    for (const std::string& address : from.Entry->Dependencies) {
        const CatalogEntry* entry = from.Locator->Catalog.Find(address);
        const AssetReader* reader = AssetReader::For(entry->Path, type);
        if (reader && reader->PathOf(entry->Path) == path)
            return decode({from.Locator, entry}, *reader, chain);
    }
    return Resources::Load(path, type);
}

std::shared_ptr<Asset> decode(const LocatedEntry& located, const AssetReader& reader, Chain chain)
{
    // The weak pointer keeps no asset alive. The reader's type is part of the key, so one entry
    // read as two types gives two assets.
    std::weak_ptr<Asset>& loaded = located.Locator->LoadedAssets[{located.Entry, reader.Type()}];
    if (std::shared_ptr<Asset> asset = loaded.lock())
        return asset;
    // With A needing B and B needing A, the chain is {A, B} when A comes up again. Each branch has
    // its own copy, so siblings may share a dependency.
    if (std::ranges::count(chain, located.Entry) > 0)
        throw FormatError("'" + located.Entry->Path + "' depends on itself");

    chain.push_back(located.Entry);
    // Made after the push, so that the copied chain includes this entry.
    const auto resolver = [located, chain](const std::string& path, const std::type_info& type) {
        return resolve(located, path, type, chain);
    };
    std::shared_ptr<Asset> asset = reader.Read({located.Entry->Path, ContentStore::I().Read(located), resolver});
    loaded = asset;
    return asset;
}

} // namespace

std::shared_ptr<Asset> DecodeEntry(const LocatedEntry& located, const std::type_info& type)
{
    if (std::shared_ptr<Asset> ready = located.ReadyAsset())
        return ready;
    const AssetReader* reader = AssetReader::For(located.Entry->Path, located.Offers(type) ? type : typeid(Asset));
    if (!reader)
        throw FormatError("No kind of asset is read from a file like '" + located.Entry->Path + "'");
    return decode(located, *reader, {});
}

} // namespace Veltra
