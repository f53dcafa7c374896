/*
 * Looks assets up in an ordered list of folders, reads them through the registered readers and
 * caches them by path and type. A reader loads its dependencies through the same `Load`, so nested
 * loads share the cache. Unloading only removes cache entries.
 */
#include "Engine/Content/Resources.h"

#include "Engine/Async/Wait.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/Application.h"

#include <map>
#include <typeindex>

namespace Veltra {
namespace {

struct Library {
    std::vector<std::string> Folders{Application::ShareFolder() + "/content"};
    /// An entry is null while its file is being read.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Asset>> Loaded;
};
RunState<Library> library;

std::shared_ptr<Asset> read(const std::string& path, const std::type_info& type)
{
    for (const std::string& folder : library->Folders) {
        for (const AssetReader* reader : AssetReader::All()) {
            for (const std::string& ending : reader->Endings()) {
                const std::string name = path + ending;
                // Several readers may list one ending, so the file goes only to the reader that
                // `For` picks for this name and type.
                if (AssetReader::For(name, type) != reader || !Files::Exists(Files::Combine(folder, name)))
                    continue;
                const auto resolve = [](const std::string& other, const std::type_info& kind) {
                    return Resources::Load(other, kind);
                };
                return reader->Read({name, Files::Read(Files::Combine(folder, name)), resolve});
            }
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<Asset> Resources::Load(const std::string& path, const std::type_info& type)
{
    if (!Files::StaysInsideFolder(path))
        return nullptr;
    // The null entry marks a load under way: if "A" needs "B" and "B" needs "A", the second
    // request for "A" finds it and throws. Nested inserts leave `entry` valid, as this is a
    // `std::map`.
    const auto [entry, isNew] = library->Loaded.try_emplace({path, type});
    if (!isNew)
        return entry->second ? entry->second : throw FormatError("\"" + path + "\" depends on itself");

    try {
        entry->second = read(path, type);
    } catch (...) {
        library->Loaded.erase(entry);
        throw;
    }
    // Copied out first, since a miss erases the entry. Misses are not remembered, so a later call
    // searches again.
    std::shared_ptr<Asset> asset = entry->second;
    if (!asset)
        library->Loaded.erase(entry);
    return asset;
}

void Resources::Unload(const std::shared_ptr<Asset>& asset)
{
    if (asset)
        std::erase_if(library->Loaded, [&](const auto& entry) { return entry.second == asset; });
}

// A use count of 1 means that the cache is the only holder.
Task<> Resources::UnloadUnused()
{
    co_await NextFrame();
    // In rounds, since dropping a template lets go of its sprites.
    while (std::erase_if(library->Loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

size_t Resources::LoadedCount()
{
    return library->Loaded.size();
}

void Resources::AddFolder(const std::string& folder)
{
    library->Folders.insert(library->Folders.begin(), folder);
}

} // namespace Veltra
