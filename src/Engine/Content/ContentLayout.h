#pragma once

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

} // namespace Veltra::ContentLayout
