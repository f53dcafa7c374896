/*
 * Gathers assets from folders, compiled tables and code modules in one list, and writes that list
 * out as a CDN folder or as the content that ships in an app. The writing methods describe the
 * list as it stands, so everything has to be added before they are called. Asset files are named
 * by their SHA-256 in both outputs, and a catalog maps addresses to them. Files whose bytes are
 * already right are not touched, so packing again rewrites just what changed.
 */
#include "GamePack.h"

#include "Engine/Base/Digest.h"
#include "Engine/Base/Files.h"
#include "Engine/Content/ContentLayout.h"
#include "Engine/Json/Json.h"
#include "Engine/Modules/InterfaceVersion.h"
#include "HotAssemblyKit/HotAssemblyArtifactLayout.h"
#include "HotAssemblyKit/HotAssemblyManifest.h"
#include "TableSource.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace Veltra::Pack {

namespace {

namespace Layout = HotAssemblyKit::HotAssemblyArtifactLayout;

constexpr size_t ShortDigestLength = 16;
constexpr std::string_view LocalCatalogFile = "catalog.json";
constexpr std::string_view NewestVersionFile = "catalog.version";

void writeIfChanged(const std::string& folder, std::string_view name, std::string_view bytes)
{
    const std::string path = Files::Combine(folder, name);
    if (Files::Exists(path) && Files::Read(path) == bytes)
        return;
    // The name may itself contain folders, as an asset's address can, so the folder is taken from
    // the joined path.
    Files::CreateFolder(std::string(Files::FolderOf(path)));
    Files::Replace(path, bytes);
}

void requirePlainName(const std::string& name, const std::string& what)
{
    // The second test is needed because a name such as "a/b" stays inside the folder and yet would
    // land in a subfolder.
    if (!Files::StaysInsideFolder(name) || name.find('/') != std::string::npos)
        throw ArgumentError("'" + name + "' cannot be " + what + ": it becomes part of a file name");
}

// Catches a reference to a file that lies in the folder but would not be packed. Mentions carry no
// file ending, so the ending is removed before comparing.
void requireMentionsArePacked(const ContentFolder& folder)
{
    for (const SourceAsset& asset : folder.Assets) {
        const std::set<std::string> mentions = MentionedPaths(asset);
        for (const std::string& path : folder.OtherPaths) {
            if (mentions.contains(PathWithoutEnding(path)))
                throw FormatError(asset.Path + " refers to " + path + ", which no rule in addresses.json names");
        }
    }
}

SourceAsset readModule(const GamePack::ModuleFile& module)
{
    const std::string address = std::string(Layout::AssembliesAddressPrefix) + module.Name + ".dll.bytes";
    SourceAsset asset{address, address, {std::string(Layout::HotUpdateLabel)}, Files::Read(module.Path)};
    try {
        // Called for its exception alone: a module whose required interface version cannot be read
        // is refused while packing, with its file named in the message.
        InterfaceVersion::RequiredBy(asset.Bytes);
    } catch (const FormatError& error) {
        throw FormatError(module.Path + ": " + error.what());
    }
    return asset;
}

/// Everything but the hot-update content, with all that it needs.
ContentCatalog::EntryList shippedEntries(const ContentCatalog& catalog)
{
    // The list points into `catalog`, so the catalog must outlive it.
    ContentCatalog::EntryList shipped;
    for (const CatalogEntry& entry : catalog.Entries()) {
        if (std::ranges::count(entry.Labels, Layout::HotUpdateLabel) == 0)
            shipped.push_back(&entry);
    }
    // This can bring hot-update entries back in, when something that ships depends on them.
    return catalog.WithDependencies(shipped);
}

} // namespace

void GamePack::AddResources(const std::string& folder)
{
    add(ContentFolder::Read(folder));
}

void GamePack::AddContent(const std::string& folder)
{
    const ContentFolder content = ContentFolder::Read(folder);
    // `AddResources` goes without this check.
    requireMentionsArePacked(content);
    add(content);
}

void GamePack::add(const ContentFolder& folder)
{
    _assets.insert(_assets.end(), folder.Assets.begin(), folder.Assets.end());
    for (const SourceTables& tables : folder.Tables)
        _assets.push_back(CompileTables(tables));
}

void GamePack::AddModules(const std::vector<ModuleFile>& modules, const std::string& generatedAtUtc)
{
    HotAssemblyKit::HotAssemblyManifest manifest{.generatedAtUtc = generatedAtUtc};
    for (const ModuleFile& module : modules) {
        // The reference holds just until the next asset is appended, so it is not used beyond this
        // round.
        const SourceAsset& asset = _assets.emplace_back(readModule(module));
        const ContentFile file = ContentFile::Of(asset.Bytes);
        manifest.assemblies.push_back({module.Name + ".dll", asset.Address, file.Sha256, file.Size});
        if (asset.Address == Layout::EntryAssemblyAddress) {
            manifest.entryAssemblyAddress = asset.Address;
            // The code version follows from the entry module's bytes, so the same entry module
            // gives the same version again.
            manifest.codeVersion = file.Sha256.substr(0, ShortDigestLength);
        }
    }
    // An empty list of modules ends here as well.
    if (manifest.entryAssemblyAddress.empty())
        throw ArgumentError("None of the modules is the entry module " + std::string(Layout::EntryAssemblyFileName));

    // The manifest comes last because it lists the digest and size of each module. It is packed
    // like any other hot-update asset.
    const std::string address(Layout::ManifestAddress);
    _assets.push_back({address,
                       address,
                       {std::string(Layout::HotUpdateLabel)},
                       Json::Write(manifest, {.Layout = JsonLayout::Indented})});
}

std::string GamePack::WriteCdn(const std::string& folder, std::string version, const SigningKey& key) const
{
    // The digest is taken of a catalog without a version, since the version cannot depend on
    // itself. Unchanged assets thus keep their version.
    if (version.empty())
        version = Digest::Sha256(ContentCatalog(DescribeAssets(_assets)).ToJson()).substr(0, ShortDigestLength);
    requirePlainName(version, "a catalog version");
    const ContentCatalog catalog(DescribeAssets(_assets), version);
    const std::string json = catalog.ToJson();
    const std::string catalogFile = ContentLayout::RemoteCatalogFile(version);

    // The files go first, so that a server never offers a catalog that it cannot back.
    for (const SourceAsset& asset : _assets) {
        const std::string& digest = catalog.Find(asset.Address)->File.Sha256;
        writeIfChanged(folder, Files::Combine(ContentLayout::FilesFolder, digest), asset.Bytes);
        // The manifest is also written under its own address, where it can be fetched without
        // knowing its digest.
        if (asset.Address == Layout::ManifestAddress)
            writeIfChanged(folder, asset.Address, asset.Bytes);
    }
    // The signature covers exactly the bytes written next. It precedes the catalog, and the newest
    // version is named last, so each file that points to others appears after them.
    writeIfChanged(folder, catalogFile + std::string(ContentLayout::SignatureEnding), key.Sign(json));
    writeIfChanged(folder, catalogFile, json);
    writeIfChanged(folder, NewestVersionFile, version + "\n");
    return version;
}

void GamePack::WriteApp(const std::string& streamingAssets, const std::string& appVersion) const
{
    const ContentCatalog catalog(DescribeAssets(_assets));
    const std::string folder = Files::Combine(streamingAssets, ContentLayout::AppFolder);
    const std::string filesFolder = Files::Combine(folder, ContentLayout::FilesFolder);
    // Created even if nothing ships, because iterating over a missing folder below would throw.
    Files::CreateFolder(filesFolder);

    std::set<std::string> shipped;
    // The catalog written below lists all assets, but just the files of the shipped entries are
    // copied.
    for (const CatalogEntry* entry : shippedEntries(catalog)) {
        shipped.insert(entry->File.Sha256);
        // The entry was made from `_assets`, so the search finds its asset.
        writeIfChanged(filesFolder, entry->File.Sha256,
                       std::ranges::find(_assets, entry->Address, &SourceAsset::Address)->Bytes);
    }
    // Removes files that an earlier pack left behind and that no shipped entry uses now.
    for (const auto& file : std::filesystem::directory_iterator(filesFolder)) {
        if (!shipped.contains(file.path().filename()))
            std::filesystem::remove(file);
    }
    writeIfChanged(folder, LocalCatalogFile, catalog.ToJson());

    const std::string settings =
        JsonValue::Object({{std::string(ContentLayout::SettingsCatalogKey), LocalCatalogFile}}).ToJson();
    writeIfChanged(folder, ContentLayout::SettingsFile, settings);
    // A mini-game build asks for the settings by its version, to get past its host's cache.
    if (!appVersion.empty()) {
        requirePlainName(appVersion, "an app version");
        // For the app version "1.2" the same settings also appear as "settings_1.2.json".
        writeIfChanged(folder, "settings_" + appVersion + ".json", settings);
    }
}

} // namespace Veltra::Pack
