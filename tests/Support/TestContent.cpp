/*
 * Puts test assets before the content system by giving each call its own small catalog and
 * locator. Assets made in code are handed over as ready objects, while assets given as bytes are
 * first written to a folder that then plays the part of the app's shipped files.
 */
#include "Support/TestContent.h"

#include "Engine/Base/Files.h"
#include "Engine/Content/ContentFolder.h"
#include "Engine/Content/ContentLocator.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Host/Application.h"

namespace Veltra::TestContent {

namespace {

void addLocator(ContentLocator locator)
{
    ContentSystem::InitializeEmpty();
    ContentSystem::AddLocator(std::make_shared<ContentLocator>(std::move(locator)));
}

void addAssets(const std::vector<SourceAsset>& assets)
{
    const std::string folder = Files::Combine(Application::DataFolder(), "../test-content");
    Files::CreateFolder(folder);
    // Files are named by the digest of their bytes, so equal assets share one file and different
    // ones cannot overwrite each other.
    for (const SourceAsset& asset : assets)
        Files::Replace(Files::Combine(folder, ContentFile::Of(asset.Bytes).Sha256), asset.Bytes);
    addLocator({.Catalog = ContentCatalog(DescribeAssets(assets)), .ShippedFolder = folder});
}

} // namespace

void Add(const std::string& address, std::shared_ptr<Asset> asset, std::vector<std::string> labels)
{
    if (asset->Name().empty())
        asset->SetName(std::string(Files::NameOf(address)));
    // The bytes stay empty here, since the locator gets the finished object itself.
    addLocator({.Catalog = ContentCatalog(DescribeAssets({{address, address, std::move(labels)}})),
                .ReadyAssets = {{address, std::move(asset)}}});
}

void AddFile(const std::string& name, std::string bytes, std::vector<std::string> labels)
{
    addAssets({{PathWithoutEnding(name), name, std::move(labels), std::move(bytes)}});
}

void AddFolder(const std::string& folder)
{
    addAssets(ContentFolder::Read(folder).Assets);
}

void AddLauncherContent()
{
    AddFolder(Application::ShareFolder() + "/content");
}

} // namespace Veltra::TestContent
