/*
 * Builds, checks, writes and searches the list of assets. Parse turns JSON into entries and hands
 * them to the constructor, which validates them and fills the index from address to position. That
 * makes the constructor the one gate for parsed and hand-built catalogs alike, and the lookups
 * rely on its checks. They return pointers into the catalog's own entries, which therefore must
 * not outlive it.
 */
#include "Engine/Content/ContentCatalog.h"

#include "Engine/Base/Digest.h"
#include "Engine/Base/Errors.h"
#include "Engine/Json/JsonValue.h"

#include <algorithm>
#include <set>

namespace Veltra {

namespace {

// ToJson writes this number and readEntries demands it, so raising it makes catalogs written
// before unreadable.
constexpr int FormatVersion = 1;
constexpr size_t DigestLength = 64;
// An asset is decoded from memory. The limit also keeps every sum of sizes from overflowing.
constexpr int64_t MaxFileSize = int64_t{1} << 31;

[[noreturn]] void reject(const std::string& reason)
{
    throw FormatError("The content catalog is malformed: " + reason);
}

void validate(const CatalogEntry& entry)
{
    const std::string& digest = entry.File.Sha256;
    if (entry.Address.empty())
        reject("an asset has no address");
    // Upper-case digits are refused too: the cache names its files by this text and recognises
    // only lower-case names.
    if (digest.size() != DigestLength || digest.find_first_not_of("0123456789abcdef") != std::string::npos)
        reject("the digest of '" + entry.Address + "' is not a SHA-256");
    // An empty file is allowed, and so is one of exactly the maximum size.
    if (entry.File.Size < 0 || entry.File.Size > MaxFileSize)
        reject("the size of '" + entry.Address + "' is out of range");
}

std::vector<std::string> readTexts(const JsonValue& array)
{
    std::vector<std::string> texts;
    for (const JsonValue& item : array.Items())
        texts.push_back(item.AsText());
    return texts;
}

JsonValue writeTexts(const std::vector<std::string>& texts)
{
    return JsonValue::Array({texts.begin(), texts.end()});
}

std::vector<CatalogEntry> readEntries(const JsonValue& document)
{
    // Compared before any asset is read, so a catalog of another format is refused for its format
    // and not for some field. The wording continues the prefix that Parse puts before it.
    if (document["format"] != JsonValue(FormatVersion))
        throw FormatError("its format is not " + std::to_string(FormatVersion));

    std::vector<CatalogEntry> entries;
    for (const JsonValue& asset : document["assets"].Items()) {
        // Values are taken as they stand; their ranges and uniqueness are checked later by the
        // constructor.
        entries.push_back({.Address = asset["address"].AsText(),
                           .Path = asset["path"].AsText(),
                           .Type = asset["type"].AsText(),
                           .Labels = readTexts(asset["labels"]),
                           .Dependencies = readTexts(asset["dependencies"]),
                           .File = {asset["sha256"].AsText(), asset["size"].AsInt64()}});
    }
    return entries;
}

} // namespace

ContentFile ContentFile::Of(std::string_view bytes)
{
    // Digest and size come from the same bytes, so one comparison with a listed file checks both,
    // as ContentCache::Read does.
    return {Digest::Sha256(bytes), static_cast<int64_t>(bytes.size())};
}

ContentCatalog::ContentCatalog(std::vector<CatalogEntry> entries, std::string version)
    : _entries(std::move(entries)), _version(std::move(version))
{
    for (const CatalogEntry& entry : _entries) {
        validate(entry);
        // The size before insertion is the entry's position, because each earlier entry has added
        // exactly one key: the third entry finds two keys and gets index 2. A duplicate would
        // break that count, but it ends the construction.
        if (!_indexByAddress.emplace(entry.Address, _indexByAddress.size()).second)
            reject("two assets have the address '" + entry.Address + "'");
    }
    // A second pass, because an entry may depend on one that stands after it, so the index must be
    // complete first. Cycles pass this check; decoding is what refuses them.
    for (const CatalogEntry& entry : _entries) {
        for (const std::string& dependency : entry.Dependencies) {
            if (!Find(dependency))
                reject("'" + entry.Address + "' depends on '" + dependency + "', which is not listed");
        }
    }
}

ContentCatalog ContentCatalog::Parse(std::string_view json)
{
    std::vector<CatalogEntry> entries;
    std::string version;
    try {
        const JsonValue document = JsonValue::Parse(json);
        entries = readEntries(document);
        if (document.Contains("version"))
            version = document["version"].AsText();
    } catch (const Error& error) {
        // Gives errors from the JSON layer the same type and prefix as the catalog's own.
        reject(error.what());
    }
    // Outside the try block, so that what the constructor rejects does not get the prefix twice.
    return ContentCatalog(std::move(entries), std::move(version));
}

std::string ContentCatalog::ToJson() const
{
    JsonValue assets = JsonValue::Array();
    for (const CatalogEntry& entry : _entries) {
        assets.Add(JsonValue::Object({{"address", entry.Address},
                                      {"path", entry.Path},
                                      {"type", entry.Type},
                                      {"labels", writeTexts(entry.Labels)},
                                      {"dependencies", writeTexts(entry.Dependencies)},
                                      {"size", entry.File.Size},
                                      {"sha256", entry.File.Sha256}}));
    }
    JsonValue document = JsonValue::Object({{"format", FormatVersion}});
    // An unnamed catalog gets no key at all, and Parse leaves the version empty when the key is
    // missing, so both directions agree.
    if (!_version.empty())
        document.Set("version", _version);
    document.Set("assets", std::move(assets));
    return document.ToJson(JsonLayout::Indented);
}

const CatalogEntry* ContentCatalog::Find(std::string_view address) const
{
    // The map's transparent comparison lets it search by string_view without building a string.
    const auto found = _indexByAddress.find(address);
    return found == _indexByAddress.end() ? nullptr : &_entries[found->second];
}

ContentCatalog::EntryList ContentCatalog::WithLabel(std::string_view label) const
{
    EntryList labelled;
    for (const CatalogEntry& entry : _entries) {
        // The match is exact, and an entry that repeats a label is still listed once.
        if (std::ranges::find(entry.Labels, label) != entry.Labels.end())
            labelled.push_back(&entry);
    }
    return labelled;
}

// Walks the dependencies breadth first, with the result list serving as the queue. If A needs B
// and B needs A, the roots {A} grow to {A, B}; B's dependency A is already in `seen`, so the walk
// ends.
ContentCatalog::EntryList ContentCatalog::WithDependencies(const EntryList& roots) const
{
    EntryList reached = roots;
    std::set<const CatalogEntry*> seen(roots.begin(), roots.end());
    // Counts by index because push_back may move the list's storage, which would invalidate
    // iterators.
    for (size_t next = 0; next < reached.size(); ++next) {
        for (const std::string& address : reached[next]->Dependencies) {
            // Not null for entries of this catalog, since the constructor has found every
            // dependency.
            const CatalogEntry* dependency = Find(address);
            if (seen.insert(dependency).second)
                reached.push_back(dependency);
        }
    }
    return reached;
}

} // namespace Veltra
