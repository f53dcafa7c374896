#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The names on which `pack` and the content system agree.
namespace Veltra::ContentLayout {

/// The app's own content, inside the streaming assets.
inline constexpr std::string_view AppFolder = "addressable";
/// In `AppFolder`; names the local catalog.
inline constexpr std::string_view SettingsFile = "settings.json";
inline constexpr std::string_view SettingsCatalogKey = "catalog";
/// Beside a catalog, in the app and on the CDN; holds its files under their digests.
inline constexpr std::string_view FilesFolder = "files";

inline constexpr std::string_view RemoteCatalogPrefix = "catalog_";
inline constexpr std::string_view RemoteCatalogEnding = ".json";
/// The name of a published catalog on the CDN.
inline std::string RemoteCatalogFile(std::string_view version)
{
    return std::string(RemoteCatalogPrefix) + std::string(version) + std::string(RemoteCatalogEnding);
}
/// Whether `name` is `RemoteCatalogFile` of some version.
inline bool IsRemoteCatalogFile(std::string_view name)
{
    return name.size() >= RemoteCatalogPrefix.size() + RemoteCatalogEnding.size() &&
           name.starts_with(RemoteCatalogPrefix) && name.ends_with(RemoteCatalogEnding);
}
/// Appended to a file's name for that of its signature.
inline constexpr std::string_view SignatureEnding = ".sig";
/// A signature file is one short line; anything much longer is no signature, and is not read.
inline constexpr size_t MaxSignatureFileBytes = 1024;
/// The largest catalog that is read, from the CDN or from disk.
inline constexpr size_t MaxCatalogBytes = 64 * 1024 * 1024;
/// The setting with the public keys that a published catalog may be signed with, and the one that names the file with
/// the private key that `pack` signs with.
inline constexpr std::string_view TrustedKeysSetting = "VELTRA_CONTENT_KEYS";
inline constexpr std::string_view SigningKeySetting = "VELTRA_CONTENT_SIGNING_KEY";

} // namespace Veltra::ContentLayout
