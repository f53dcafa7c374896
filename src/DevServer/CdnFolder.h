#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Veltra::Dev {

/// The static files of the CDN. The folder is read anew at each call, so packing again needs no restart.
class CdnFolder {
public:
    /// An empty `root` makes a CDN without files. Throws `IoError` when it names no folder.
    explicit CdnFolder(const std::string& root);

    /// The file that a decoded URL path names; none when it is missing or, links resolved, lies outside the folder.
    std::optional<std::filesystem::path> Find(const std::string& urlPath) const;

    /// The version of the catalog packed last for the issue channel, or an empty text.
    std::string NewestCatalogVersion(const std::string& issueChannel) const;

private:
    std::filesystem::path _root;
};

} // namespace Veltra::Dev
