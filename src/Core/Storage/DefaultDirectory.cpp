/*
 * Backs the folder service with the real file system: the standard library answers the query, and
 * `Files` creates the folders.
 */
#include "Core/Storage/DefaultDirectory.h"

#include "Engine/Base/Files.h"

#include <filesystem>

namespace Veltra::Core::Storage {

bool DefaultDirectory::Exists(const std::string& path)
{
    // With an error code the query does not throw; a path that cannot be examined counts as no
    // folder.
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

void DefaultDirectory::CreateDirectory(const std::string& path)
{
    Files::CreateFolder(path);
}

} // namespace Veltra::Core::Storage
