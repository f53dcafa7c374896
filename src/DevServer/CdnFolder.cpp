/*
 * Maps URL paths to files below one canonical root and searches that root for a channel's catalog
 * version.
 */
#include "DevServer/CdnFolder.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"

namespace Veltra::Dev {

namespace fs = std::filesystem;

CdnFolder::CdnFolder(const std::string& root)
{
    if (root.empty())
        return;
    if (!fs::is_directory(root))
        throw IoError("The CDN folder does not exist: " + root);
    _root = fs::canonical(root);
}

std::optional<fs::path> CdnFolder::Find(const std::string& urlPath) const
{
    // A leading slash would make the name absolute, and `/` would then drop the root.
    const std::string_view name = Strings::TrimStart(urlPath, "/");
    if (_root.empty() || !Files::StaysInsideFolder(name))
        return std::nullopt;

    std::error_code error;
    fs::path file = fs::canonical(_root / name, error);
    // Checked again with links resolved: under /srv/cdn a link to /home/x gives ../../home/x and
    // is refused.
    if (error || !Files::StaysInsideFolder(file.lexically_relative(_root).string()) || !is_regular_file(file, error))
        return std::nullopt;
    return file;
}

std::string CdnFolder::NewestCatalogVersion(const std::string& issueChannel) const
{
    std::error_code missingRoot;
    // An empty root sets the error and yields no entries, so the answer is an empty text.
    for (const fs::path& path : fs::recursive_directory_iterator(_root, missingRoot)) {
        // pack keeps this file up to date beside the catalogs.
        if (path.filename() == "catalog.version" && path.parent_path().filename() == issueChannel)
            return std::string(Strings::Trim(Files::ReadText(path)));
    }
    return {};
}

} // namespace Veltra::Dev
