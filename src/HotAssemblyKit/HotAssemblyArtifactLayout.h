#pragma once

#include <string_view>

/// The names on which the build and the launcher agree.
namespace Veltra::HotAssemblyKit::HotAssemblyArtifactLayout {

inline constexpr std::string_view ManifestAddress = "hotasm/manifest.json";
inline constexpr std::string_view AssembliesAddressPrefix = "hotasm/assemblies/";
/// Inside the streaming assets.
inline constexpr std::string_view MetadataRuntimeRelativePath = "hotasm/metadata";
inline constexpr std::string_view MetadataManifestFileName = "metadata_manifest.json";
inline constexpr std::string_view HotUpdateLabel = "HotUpdate";
inline constexpr std::string_view EntryAssemblyFileName = "HotUpdate.dll";
inline constexpr std::string_view EntryAssemblyAddress = "hotasm/assemblies/HotUpdate.dll.bytes";

} // namespace Veltra::HotAssemblyKit::HotAssemblyArtifactLayout
