#pragma once

#include "Engine/Content/ContentCatalog.h"

#include <set>
#include <string>
#include <vector>

namespace Veltra {

/// An asset before it is packed.
struct SourceAsset {
    std::string Address{};
    std::string Path{};
    std::vector<std::string> Labels{};
    std::string Bytes{};
};

/// Table sources that are to become one bundle.
struct SourceTables {
    std::string Address{};
    std::vector<std::string> Labels{};
    /// Full paths.
    std::vector<std::string> Files{};
};

/// What a content folder declares in its "addresses.json", which content/README.md describes.
struct ContentFolder {
    /// In the order of their paths.
    std::vector<SourceAsset> Assets;
    std::vector<SourceTables> Tables;
    /// The files that no rule names.
    std::vector<std::string> OtherPaths;

    /// Throws `IoError` for a missing folder or declaration, and `FormatError` for a faulty declaration.
    static ContentFolder Read(const std::string& folder);
};

/// The path by which other assets refer to the file at `path`.
std::string PathWithoutEnding(const std::string& path);

/// The paths that a template or another asset written in JSON may be referring to: all its texts.
std::set<std::string> MentionedPaths(const SourceAsset& asset);

/// Describes `assets`, each depending on those of the others that it mentions.
std::vector<CatalogEntry> DescribeAssets(const std::vector<SourceAsset>& assets);

} // namespace Veltra
