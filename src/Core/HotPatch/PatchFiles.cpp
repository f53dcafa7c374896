/*
 * Works out where a module's bundles, patches and manifest lie, and does the patcher's deleting,
 * writing and hashing. The paths start from the streaming assets folder or its parent, with the
 * data folder as the second choice for saved patches. Nothing is remembered between calls, so the
 * folders are asked for, and write access is tried, anew each time.
 */
#include "Core/HotPatch/PatchFiles.h"

#include "Engine/Base/Digest.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Application.h"

#include <filesystem>

namespace Veltra::Core {
namespace {

bool canWriteIn(const std::string& folder)
{
    try {
        Files::CreateFolder(folder);
        // That the folder exists does not show that files can be made in it, so a replacement is
        // begun there too and dropped at once.
        const Files::Replacement probe(Files::Combine(folder, "probe"));
        return true;
    } catch (const IoError&) {
        return false;
    }
}

} // namespace

std::string PathHelperRuntime::GetRootFullPath()
{
    return std::string(Files::FolderOf(Application::StreamingAssetsFolder()));
}

std::string PathHelperRuntime::GetResourcePath(BundleModuleEnum module)
{
    return Format("{0}/Resources/{1}", GetRootFullPath(), module);
}

std::string PathHelperRuntime::GetAssetBundlePath(BundleModuleEnum module)
{
    return Format("{0}/AssetBundle/{1}/", Application::StreamingAssetsFolder(), module);
}

std::string PathHelperRuntime::GetHotAssetSavePath(BundleModuleEnum module)
{
    const auto under = [module](const std::string& root) { return Format("{0}/AssetHotPatch/{1}/", root, module); };
    const std::string shipped = under(Application::StreamingAssetsFolder());
    // A location that does not start with '/', such as a "jar:" URL, goes straight to the data
    // folder: `&&` stops before the probe, which would try to create the folder.
    return shipped.starts_with('/') && canWriteIn(shipped) ? shipped : under(Application::DataFolder());
}

std::string PathHelperRuntime::GetHotManifestDownloadPath(BundleModuleEnum module)
{
    return GetAssetHotManifestDownloadPath(module);
}

std::string PathHelperRuntime::GetAssetHotManifestDownloadPath(BundleModuleEnum module)
{
    return Format("{0}/../AssetHotPatch/{1}AssetsHotManifest.json", GetRootFullPath(), module);
}

void FileHelper::DeleteFolder(const std::string& folderPath)
{
    namespace fs = std::filesystem;
    try {
        // A link in the folder's place goes, and what it points to stays.
        const std::string path(Strings::TrimEnd(folderPath, "/"));
        // The save paths end in '/', and with that the system would look through a link to the
        // folder behind it; hence the trimmed path.
        if (fs::is_symlink(path)) {
            fs::remove(path);
            return;
        }
        if (!fs::is_directory(path))
            return;
        // The entry's own status is asked, so a link to a folder is removed like a file.
        // Subfolders are passed over and make the final remove throw, by which time the files are
        // already gone.
        for (const fs::directory_entry& entry : fs::directory_iterator(path))
            if (!fs::is_directory(entry.symlink_status()))
                fs::remove(entry);
        fs::remove(path);
    } catch (const fs::filesystem_error& error) {
        throw IoError(error.what());
    }
}

void FileHelper::WriteFile(const std::string& filePath, std::string_view bytes)
{
    Files::Replace(filePath, bytes);
}

std::string MD5Utils::GetMd5FromFile(const std::string& path)
{
    return GetMd5FromString(Files::ReadAtMost(path, MaxFileBytes));
}

std::string MD5Utils::GetMd5FromString(std::string_view text)
{
    return Strings::ToUpper(Digest::Md5(text));
}

} // namespace Veltra::Core
