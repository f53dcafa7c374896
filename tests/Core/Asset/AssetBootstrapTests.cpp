/*
 * Runs AssetBootstrap against a TestCdn and checks the tracker's steps, the log and the text that
 * the News asset ends up with. The fixture installs an app with "old news" and publishes catalog
 * "7" with "fresh news", so the text alone tells which catalog is in force. Where a test
 * downloads, it awaits an Init call first, since that call settles the catalog. Reports gathers
 * the steps in between.
 */
#include "Core/Asset/AssetBootstrap.h"
#include "Core/Asset/AssetLink.h"
#include "Engine/Base/Files.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Host/Application.h"
#include "Support/EngineTest.h"
#include "Support/TestCdn.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Veltra::Core {
namespace {

using namespace testing;

struct Reports : IAssetBootstrapTracker {
    void Track(AssetBootstrapTrackStage stage, AssetBootstrapTrackStatus status, int64_t errorCode,
               const std::string& errorMsg) override
    {
        // The code is printed only when it isn't zero: a check failing with 404 adds
        // "CheckCatalog.Failure(404) ". The trailing space is part of a step, so expected strings
        // need it too.
        Steps += Format(errorCode == 0 ? "{0}.{1} " : "{0}.{1}({2}) ", stage, status, errorCode);
        LastMessage = errorMsg;
    }

    // Clears Steps but leaves LastMessage, which tests still compare after taking the steps.
    std::string Take() { return std::exchange(Steps, ""); }

    std::string Steps;
    std::string LastMessage;
};

const std::string Initialized = "Initialize.Start Initialize.Success ";
const std::string Checked = Initialized + "CheckCatalog.Start CheckCatalog.Success UpdateCatalog.Start ";

class AssetBootstrapTest : public EngineTest {
protected:
    AssetBootstrapTest()
    {
        TestCdn::InstallApp(TempFolder(), {{"News", "News.txt", {}, "old news"}});
        cdn.Publish("7", {freshNews});
        AssetBootstrap::SetTracker(reports);
    }

    static std::string news()
    {
        return Await(AssetLink::LoadAsync<TextAsset>("News", AssetLink::PersistentHost()))->Text();
    }

    Task<> download(const std::string& label = "HotUpdate")
    {
        // Cleared per call, so the values come from the latest download alone.
        progress.clear();
        return AssetBootstrap::DownloadByLabelAsync(label, [this](float value) { progress.push_back(value); });
    }

    const SourceAsset freshNews{"News", "News.txt", {"HotUpdate"}, "fresh news"};
    const std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    std::vector<float> progress;
    TestCdn cdn;
};

TEST_F(AssetBootstrapTest, SwitchesTheCatalogAndDownloadsOnce)
{
    Await(AssetBootstrap::InitForAppAsync(cdn.Url("///"), "7"));
    cdn.Hold();
    const Task<> first = download();
    Step();
    cdn.Release();
    Await(first);
    EXPECT_EQ(reports->Take(), Checked + "UpdateCatalog.Success DownloadHotUpdate.Start DownloadHotUpdate.Success ");
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 1);
    // Ten is the length of "fresh news".
    EXPECT_EQ(Logged("[AssetBootstrap]Label[HotUpdate]开始下载, 大小=10"), 1);

    // The same hash switches the catalog again, but the file is already there: the download
    // reports NoUpdate and a single progress value, 1.
    Await(AssetBootstrap::InitForAppAsync(cdn.Url(), "7"));
    Await(download());
    EXPECT_EQ(reports->Take(), Checked + "UpdateCatalog.Success DownloadHotUpdate.NoUpdate ");
    EXPECT_THAT(progress, ElementsAre(1));
    EXPECT_EQ(ContentSystem::Locators().size(), 1u);

    Await(download(" "));
    EXPECT_EQ(reports->Take(), "");
    EXPECT_THAT(progress, IsEmpty());
    // Read before news(), whose load is linked to the persistent host and would hold a handle.
    EXPECT_EQ(ContentSystem::HandleCount(), 0u);
    EXPECT_EQ(news(), "fresh news");
}

TEST_F(AssetBootstrapTest, UpdateThatOnlyDropsAnAssetFreesItsFile)
{
    const std::string cached = Application::DataFolder() + "/ContentCache" + TestCdn::PathOf(freshNews);
    Await(AssetBootstrap::InitForAppAsync(cdn.Url(), "7"));
    Await(download());
    EXPECT_TRUE(Files::Exists(cached));

    // Catalog "8" lists no assets, so the label has nothing to fetch, yet the cached file must be
    // gone afterwards.
    cdn.Publish("8", {});
    Await(AssetBootstrap::InitForAppAsync(cdn.Url(), "8"));
    Await(download());
    EXPECT_FALSE(Files::Exists(cached));
}

TEST_F(AssetBootstrapTest, TroubleWithTheRemoteCatalogKeepsTheLocalOne)
{
    // "bad" is properly signed and so gets as far as being found malformed, while "unsigned" has
    // no .sig reply and is refused for that.
    cdn.Answer("/catalog_bad.json", TestReply::Ok("<html>"));
    cdn.Answer("/catalog_bad.json.sig", TestReply::Ok(TestCdn::BuildKey().Sign("<html>")));
    cdn.Answer("/catalog_unsigned.json", TestReply::Ok("{}"));
    // The hash picks the file, as "bad" leads to catalog_bad.json. The empty message of the first
    // two rows matches any text, because StartsWith accepts every string for an empty prefix.
    const struct {
        std::string url, hash, steps, message;
    } cases[] = {
        {" ", "7", Initialized + "CheckCatalog.NoUpdate ", ""},
        {cdn.Url(), " \t", Initialized + "CheckCatalog.NoUpdate ", ""},
        {cdn.Url(), "8", Initialized + "CheckCatalog.Start CheckCatalog.Failure(404) ", "ProtocolError: HTTP 404, "},
        {TestServer::DeadUrl(), "7", Initialized + "CheckCatalog.Start CheckCatalog.Failure ", "ConnectionError: "},
        {cdn.Url(), "bad", Checked + "UpdateCatalog.Failure(-1) ",
         "The catalog '" + cdn.Url("/catalog_bad.json") + "' is refused: The content catalog is malformed"},
        {cdn.Url(), "unsigned", Checked + "UpdateCatalog.Failure(-1) ",
         "The catalog '" + cdn.Url("/catalog_unsigned.json") + "' is refused: its signature cannot be fetched"},
    };
    for (const auto& c : cases) {
        for (const bool isMiniGame : {false, true}) {
            Await(isMiniGame ? AssetBootstrap::InitForMiniGameAsync(c.url, c.hash, "")
                             : AssetBootstrap::InitForAppAsync(c.url, c.hash));
            EXPECT_EQ(reports->Take(), c.steps);
            EXPECT_THAT(reports->LastMessage, StartsWith(c.message));
            EXPECT_EQ(news(), "old news");
        }
    }

    // With both flags set the start ends after Initialize; clearing the first lets the remote
    // catalog through.
    Application::SetEditorState(true, true);
    Await(AssetBootstrap::InitForAppAsync(cdn.Url(), "7"));
    EXPECT_EQ(reports->Take(), Initialized);

    Application::SetEditorState(false, true);
    Await(AssetBootstrap::InitForAppAsync(cdn.Url(), "7"));
    EXPECT_EQ(news(), "fresh news");
}

TEST_F(AssetBootstrapTest, FailedDownloadIsReportedAndThrown)
{
    Await(AssetBootstrap::InitForAppAsync(cdn.Url(), "7"));
    reports->Take();
    // Just one request gets the 503, so the repeat at the end can succeed. The tracker is given
    // -1, not the HTTP status.
    cdn.AnswerOnce(TestCdn::PathOf(freshNews), TestReply::Failure(503));

    EXPECT_THROW(Await(download()), IoError);
    EXPECT_EQ(reports->Take(), "DownloadHotUpdate.Start DownloadHotUpdate.Failure(-1) ");
    EXPECT_EQ(Logged("Label[HotUpdate]下载失败: " + reports->LastMessage, LogLevel::Error), 1);
    EXPECT_THAT(progress, Not(Contains(1)));
    EXPECT_EQ(ContentSystem::HandleCount(), 0u);
    EXPECT_NO_THROW(Await(AssetBootstrap::DownloadByLabelAsync("HotUpdate")));
}

TEST_F(AssetBootstrapTest, MiniGameReadsVersionedSettingsAndAFailedStartCanBeRepeated)
{
    const std::string folder = TempFolder() + "/addressable/";
    // Only the versioned name is left on disk, so an empty version makes the start throw, and
    // "1.2" then succeeds in the same run.
    std::filesystem::rename(folder + "settings.json", folder + "settings_1.2.json");

    EXPECT_THROW(Await(AssetBootstrap::InitForMiniGameAsync("", "", "")), IoError);
    EXPECT_EQ(reports->Take(), "Initialize.Start Initialize.Failure(-1) ");
    EXPECT_EQ(Logged("资源系统初始化完成"), 1);

    Await(AssetBootstrap::InitForMiniGameAsync(cdn.Url(), "7", "1.2"));
    EXPECT_EQ(news(), "fresh news");
}

} // namespace
} // namespace Veltra::Core
