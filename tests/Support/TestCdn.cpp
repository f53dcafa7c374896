/*
 * Serves content as a CDN would and lays out an app folder with the content it ships with. In
 * both, a file's path comes from the hash of its bytes, and a catalog describes the assets.
 * `Publish` adds a signature to the catalog, and `TakeFileRequests` tells which files were fetched
 * since the last call.
 */
#include "Support/TestCdn.h"

#include "Engine/Base/Files.h"
#include "Engine/Content/ContentLayout.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Settings.h"

namespace Veltra {

void TestCdn::Publish(const std::string& version, const std::vector<SourceAsset>& assets)
{
    for (const SourceAsset& asset : assets)
        Answer(PathOf(asset), TestReply::Ok(asset.Bytes));
    const std::string catalog = ContentCatalog(DescribeAssets(assets), version).ToJson();
    const std::string path = "/" + ContentLayout::RemoteCatalogFile(version);
    Answer(path, TestReply::Ok(catalog));
    // Signs the very text that is served, as a signature fits only those exact bytes.
    Answer(path + std::string(ContentLayout::SignatureEnding), TestReply::Ok(BuildKey().Sign(catalog)));
}

SigningKey TestCdn::BuildKey()
{
    return SigningKey::FromFile(Settings::Get(ContentLayout::SigningKeySetting));
}

void TestCdn::InstallApp(const std::string& folder, const std::vector<SourceAsset>& assets)
{
    const std::string app = folder + "/addressable";
    Files::CreateFolder(app + "/files");
    Files::Replace(app + "/settings.json", R"({"catalog": "catalog.json"})");
    Files::Replace(app + "/catalog.json", ContentCatalog(DescribeAssets(assets)).ToJson());
    for (const SourceAsset& asset : assets) {
        // Labelled assets are listed in the installed catalog, but their bytes are left out of the
        // app folder.
        if (asset.Labels.empty())
            Files::Replace(app + PathOf(asset), asset.Bytes);
    }
    Application::SetStreamingAssetsFolder(folder);
}

std::string TestCdn::PathOf(const SourceAsset& asset)
{
    // Assets with equal bytes share one path, and changed bytes get a new one.
    return "/files/" + ContentFile::Of(asset.Bytes).Sha256;
}

std::vector<std::string> TestCdn::TakeFileRequests()
{
    std::vector<std::string> paths;
    for (const TestRequest& request : Requests()) {
        if (request.Path.starts_with("/files/"))
            paths.push_back(request.Path);
    }
    // Forgets the other requests too, such as those for catalogs, so look at them before this
    // call.
    ForgetRequests();
    return paths;
}

} // namespace Veltra
