#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Veltra {

/// The bytes of an asset. Wherever they are kept (CDN, cache, app), the file's name is the digest.
struct ContentFile {
    /// 64 lower-case hexadecimal digits.
    std::string Sha256;
    int64_t Size = 0;

    static ContentFile Of(std::string_view bytes);
    bool operator==(const ContentFile&) const = default;
};

struct CatalogEntry {
    /// The key by which code asks for the asset.
    std::string Address{};
    /// Where the asset stood in its content folder, with its ending. It picks the reader and names the asset, and other
    /// assets refer to it by this path. It is never used to open a file.
    std::string Path{};
    /// The name of the asset's type.
    std::string Type{};
    std::vector<std::string> Labels{};
    /// The addresses of the entries that the asset refers to.
    std::vector<std::string> Dependencies{};
    ContentFile File{};
};

/// A list of addressable assets. Once made, it is sound: addresses are unique, every dependency is listed, and every
/// file name is a digest and so cannot lead out of a folder.
class ContentCatalog {
public:
    using EntryList = std::vector<const CatalogEntry*>;

    /// Both throw `FormatError` for what would not be a sound catalog. `version` is the name that the catalog is
    /// published under; the app's own catalog has none.
    explicit ContentCatalog(std::vector<CatalogEntry> entries, std::string version = "");
    static ContentCatalog Parse(std::string_view json);

    /// The version is written into the catalog, so that a signature over these bytes also signs the name.
    std::string ToJson() const;

    const std::string& Version() const { return _version; }

    const std::vector<CatalogEntry>& Entries() const { return _entries; }
    /// Null when no entry has that address.
    const CatalogEntry* Find(std::string_view address) const;
    /// In the catalog's order.
    EntryList WithLabel(std::string_view label) const;
    /// `roots` and all that they depend on, each once.
    EntryList WithDependencies(const EntryList& roots) const;

private:
    std::vector<CatalogEntry> _entries;
    std::string _version;
    std::map<std::string, size_t, std::less<>> _indexByAddress;
};

} // namespace Veltra
