#pragma once

#include "Core/HotPatch/AssetsBundleSetting.h"

#include <cstddef>
#include <string_view>

// The patcher's paths and file chores. Failures throw `IoError`.
namespace Veltra::Core {

namespace PathHelperRuntime {

/// The folder that holds the streaming assets.
std::string GetRootFullPath();
std::string GetResourcePath(BundleModuleEnum module);
std::string GetAssetBundlePath(BundleModuleEnum module);

/// Under the streaming assets, or under the data folder when those cannot be written.
std::string GetHotAssetSavePath(BundleModuleEnum module);

/// Where the newest manifest lies: a local file.
std::string GetHotManifestDownloadPath(BundleModuleEnum module);
std::string GetAssetHotManifestDownloadPath(BundleModuleEnum module);

} // namespace PathHelperRuntime

namespace FileHelper {

/// With the files in it; a folder that has subfolders fails. A missing one is fine.
void DeleteFolder(const std::string& folderPath);
void WriteFile(const std::string& filePath, std::string_view bytes);

} // namespace FileHelper

/// Both answer upper-case hexadecimal.
namespace MD5Utils {

/// A bundle is loaded whole to be used, so it is hashed whole too; one that a phone downloads is far smaller.
inline constexpr size_t MaxFileBytes = 256 * 1024 * 1024;

/// Throws `IoError` for a file that is not a plain file or is larger than `MaxFileBytes`, too.
std::string GetMd5FromFile(const std::string& path);
std::string GetMd5FromString(std::string_view text);

} // namespace MD5Utils
} // namespace Veltra::Core
