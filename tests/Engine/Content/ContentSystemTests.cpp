/*
 * Runs the content system against a test CDN and a real cache folder, through downloads, failures,
 * damage and restarts. A test usually publishes a catalog with switchTo, then downloads the label
 * "Hot" or loads an address, and compares the requests the CDN saw with the files in the cache.
 * Calling launch again stands for a new start of the app: the cache on disk stays, but the catalog
 * loaded from the CDN has to be loaded anew. The assets' sizes, 100,000 bytes for Apple and 6 for
 * Pear, are what the download sizes are checked against.
 */
#include "Engine/Base/Digest.h"
#include "Engine/Base/Files.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"
#include "Support/TestCdn.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace Veltra {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// The label "Hot" marks assets that are fetched from the CDN even when the app's own catalog lists
// them.
SourceAsset hotText(const std::string& name, const std::string& bytes)
{
    return {name, name + ".txt", {"Hot"}, bytes};
}

class ContentSystemThreads : public EngineTest {
protected:
    ContentSystemThreads() { launch(); }

    void launch()
    {
        Restart();
        TestCdn::InstallApp(TempFolder() + "/app", {shipped, apple});
        ContentSystem::SetRemoteBase(cdn.Url());
    }

    // Steps the engine until the handle is done. It does not throw on failure, so that callers can
    // examine the error.
    static ContentHandle finish(ContentHandle handle)
    {
        Await(handle.Wait());
        return handle;
    }

    void switchTo(const std::vector<SourceAsset>& assets)
    {
        // A version names one catalog for good: a launcher keeps what it loaded under that name.
        const std::string version = "v" + std::to_string(++published);
        cdn.Publish(version, assets);
        finish(ContentSystem::LoadCatalog(cdn.Url("/catalog_" + version + ".json"), version)).ThrowIfFailed();
        // The catalog that was in use stands first. Without this removal, its addresses would
        // still be found beside those of the new one.
        ContentSystem::RemoveLocator(ContentSystem::Locators().front());
    }

    /// The failure's message, or nothing.
    static std::string download() { return ErrorMessage(finish(ContentSystem::DownloadDependencies("Hot")).Failure()); }
    static int64_t downloadSize() { return finish(ContentSystem::GetDownloadSize("Hot")).DownloadSize(); }

    static std::string text(const std::string& address)
    {
        const ContentHandle handle = finish(ContentSystem::Load<TextAsset>(address));
        handle.ThrowIfFailed();
        return handle.Result<TextAsset>()->Text();
    }

    std::string cacheFolder() const { return TempFolder() + "/data/ContentCache"; }

    // The paths have the same form as those of TestCdn::PathOf, so the two can be compared
    // directly. Partial files would be listed too.
    std::vector<std::string> cachedFiles() const
    {
        std::vector<std::string> paths;
        for (const auto& file : fs::directory_iterator(cacheFolder() + "/files"))
            paths.push_back("/files/" + file.path().filename().string());
        return paths;
    }

    const SourceAsset shipped{"Shipped", "Shipped.txt", {}, "in the app"};
    const SourceAsset apple = hotText("Apple", std::string(100'000, 'a'));
    const SourceAsset pear = hotText("Pear", "a pear");
    TestCdn cdn;
    int published = 0;
};

TEST_F(ContentSystemThreads, LocalCatalogServesShippedAssetsAndFetchesItsOwnHotOnes)
{
    // Puts Apple's file on the CDN without making the app load this catalog.
    cdn.Publish("unused", {apple});
    EXPECT_EQ(text("Shipped"), "in the app");
    EXPECT_THAT(cdn.Requests(), IsEmpty());
    EXPECT_EQ(text("Apple"), apple.Bytes);

    switchTo({shipped});
    EXPECT_EQ(text("Shipped"), "in the app");
    // Apple's file is cached by now, but an address that the current catalog lacks is still an
    // error.
    EXPECT_THROW(text("Apple"), ArgumentError);
    EXPECT_THAT(cdn.TakeFileRequests(), ElementsAre(TestCdn::PathOf(apple)));
}

TEST_F(ContentSystemThreads, BadAnswersFailTheDownloadAndTheRetryFetchesOnlyWhatIsMissing)
{
    std::string flipped = apple.Bytes;
    flipped[777] ^= 1;
    const std::pair<TestReply, const char*> cases[] = {
        {TestReply::Failure(404), "404"},
        {TestReply::Ok(flipped), "SHA-256"},
        {TestReply::Ok(apple.Bytes + "!"), "longer"},
        {TestReply::Ok(""), "shorter"},
        {TestReply::Cut(apple.Bytes), ""},
        {TestReply::StallInBody(apple.Bytes), ""},
    };
    switchTo({apple, pear});
    // With Pear cached first, each failure below must leave exactly that file, neither losing it
    // nor keeping part of Apple.
    text("Pear");
    for (const auto& [reply, reason] : cases) {
        using namespace std::chrono_literals;
        // The short limit applies only to the reply that stalls, so that a slow machine does not
        // make the other cases fail for the wrong reason.
        ContentSystem::SetStallLimit(reply.How == TestReply::Delivery::StallInBody ? 200ms : 30s);
        cdn.AnswerOnce(TestCdn::PathOf(apple), reply);
        EXPECT_THAT(download(), AllOf(StartsWith("Cannot download 'Apple': "), HasSubstr(reason)));
        EXPECT_THAT(cachedFiles(), ElementsAre(TestCdn::PathOf(pear)));
    }

    ContentSystem::SetStallLimit(std::chrono::seconds(30));
    cdn.ForgetRequests();
    // Only Apple is missing, so Pear's 6 bytes are not counted.
    EXPECT_EQ(downloadSize(), 100'000);
    EXPECT_EQ(download(), "");
    EXPECT_THAT(cdn.TakeFileRequests(), ElementsAre(TestCdn::PathOf(apple)));
    EXPECT_EQ(downloadSize(), 0);
}

TEST_F(ContentSystemThreads, DiskThatRefusesWritesFailsTheDownloadUntilItRecovers)
{
    // A plain file where the cache folder belongs keeps the folder from being created.
    WriteFile("data/ContentCache", "a file in the folder's place");
    switchTo({apple});
    EXPECT_THAT(download(), HasSubstr("ContentCache"));
    fs::remove(cacheFolder());

    // A limit on the size of files stands in for a disk that fills up half way.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Half of Apple's 100,000 bytes, so the write fails in the middle of the file.
    const rlimit small{50'000, usual.rlim_max};
    // By default this signal ends the process; when it is ignored, the write reports an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string failure = download();
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(failure, HasSubstr("Cannot write"));
    EXPECT_THAT(cachedFiles(), IsEmpty());

    EXPECT_EQ(download(), "");
}

TEST_F(ContentSystemThreads, DamagedCachedFileIsFetchedAgain)
{
    switchTo({pear});
    download();
    const std::string file = cacheFolder() + TestCdn::PathOf(pear);
    const fs::file_time_type arrival = fs::last_write_time(file);

    // The same bytes with a new file time: the time alone must not lead to another download.
    Files::Replace(file, pear.Bytes);
    EXPECT_EQ(downloadSize(), 0) << "a file that was only copied is still good";
    // The size is unchanged, so the content has to be looked at; the new file time gives the
    // reason to do so.
    Files::Replace(file, "a PEAR");
    EXPECT_EQ(downloadSize(), 6);
    download();

    Files::Replace(file, "a PEAR");
    fs::last_write_time(file, arrival);
    EXPECT_EQ(text("Pear"), "a pear") << "damage that leaves no trace in the file's time is found on reading";
    // The first download, the one after the visible damage and the one made while reading.
    EXPECT_EQ(cdn.TakeFileRequests().size(), 3u);
}

TEST_F(ContentSystemThreads, LoadRecoversEveryFileThatAPowerCutHasSpoilt)
{
    const std::vector assets{apple, pear, hotText("Plum", "a plum")};
    switchTo(assets);
    download();
    // Zeros of the right length under the old file time leave neither size nor time to give the
    // damage away, so the load itself must notice and fetch all three again.
    for (const SourceAsset& asset : assets) {
        const std::string file = cacheFolder() + TestCdn::PathOf(asset);
        const fs::file_time_type arrival = fs::last_write_time(file);
        Files::Replace(file, std::string(asset.Bytes.size(), '\0'));
        fs::last_write_time(file, arrival);
    }

    const ContentHandle load = finish(ContentSystem::LoadByLabel("Hot", typeid(TextAsset)));
    EXPECT_EQ(ErrorMessage(load.Failure()), "");
    EXPECT_EQ(load.Assets().size(), 3u);
}

TEST_F(ContentSystemThreads, AnAddressDoesNotHideTheLabelOfTheSameName)
{
    switchTo({hotText("Hot", "1234"), pear});
    // "Hot" is both an address and a label here, and the label covers both files: 4 + 6 bytes.
    EXPECT_EQ(downloadSize(), 10);
}

TEST_F(ContentSystemThreads, UnfinishedUpdateOutlastsALaunchWithoutTheRemoteCatalog)
{
    switchTo({apple, pear});
    text("Pear");

    // No catalog is loaded from the CDN after this start. The download that follows must still
    // leave Pear, which the unfinished update will need.
    launch();
    EXPECT_EQ(download(), "");
    EXPECT_THAT(cachedFiles(), Contains(TestCdn::PathOf(pear)));
}

TEST_F(ContentSystemThreads, TidiesPartialFilesAtStartAndStaleFilesAfterAnUpdate)
{
    const SourceAsset newPear = hotText("Pear", "a riper pear");
    switchTo({apple, pear});
    download();
    // Named like a download that was cut off when the app ended.
    WriteFile("data/ContentCache/files/" + Digest::Sha256("half of it") + ".a1B2c3.partial", "half");

    launch();
    // The partial file is gone after the start, but the old pear stays until its successor has
    // arrived. Only the finished download below removes it. Apple stays even then: the new catalog
    // lacks it, but the installed app's own lists it.
    switchTo({newPear});
    EXPECT_THAT(cachedFiles(), UnorderedElementsAre(TestCdn::PathOf(apple), TestCdn::PathOf(pear)));
    download();
    EXPECT_THAT(cachedFiles(), UnorderedElementsAre(TestCdn::PathOf(apple), TestCdn::PathOf(newPear)));

    launch();
    download();
    EXPECT_THAT(cachedFiles(), Contains(TestCdn::PathOf(newPear))) << "a launch without the remote catalog keeps it";
}

TEST_F(ContentSystemThreads, KeepingACatalogForgetsTheOneKeptBeforeAndNothingElse)
{
    // Neither file was put there by the content system. The one in Backup even has the name of a
    // kept catalog, so clearing away v1 must not go by name through subfolders.
    WriteFile("data/ContentCache/catalogs/notes.txt", "the user's");
    WriteFile("data/ContentCache/catalogs/Backup/catalog_v1.json", "in a folder of the user's");
    switchTo({pear});
    switchTo({apple});

    std::vector<std::string> names;
    for (const auto& file : fs::recursive_directory_iterator(cacheFolder() + "/catalogs"))
        names.push_back(file.path().lexically_relative(cacheFolder() + "/catalogs"));
    EXPECT_THAT(names, UnorderedElementsAre("notes.txt", "Backup", "Backup/catalog_v1.json", "catalog_v2.json",
                                            "catalog_v2.json.sig"));
}

TEST_F(ContentSystemThreads, DownloadsRunInParallelShareFilesAndShowProgress)
{
    // Twin has Pear's bytes and therefore the same file, which counts once: 100,000 + 6.
    switchTo({apple, pear, hotText("Twin", pear.Bytes)});
    EXPECT_EQ(downloadSize(), 100'006);
    cdn.ForgetRequests();
    cdn.AnswerOnce(TestCdn::PathOf(apple), TestReply::StallInBody(apple.Bytes));
    // While the CDN holds its answers, two requests can only be seen together if the downloads run
    // in parallel. The load of Pear joins the request already under way and does not add a third.
    cdn.Hold();
    const ContentHandle label = ContentSystem::DownloadDependencies("Hot");
    const ContentHandle load = ContentSystem::Load<TextAsset>("Pear");
    Step();
    StepUntil([&] { return cdn.Requests().size() == 2; });
    cdn.Release();

    // Apple's body stalls, so the label has to stay at about half while the load that shares
    // Pear's file completes.
    StepUntil([&] { return label.PercentComplete() >= 0.5f && load.IsDone(); });
    EXPECT_LT(label.PercentComplete(), 0.51f);
    EXPECT_TRUE(load.IsSucceeded());
    EXPECT_EQ(cdn.Requests().size(), 2u);

    label.Release();
    EXPECT_THROW(label.Status(), InvalidOperationError);
    // Releasing the handle gives up Apple's download, whose partial file must vanish and leave
    // Pear's alone.
    StepUntil([&] { return cachedFiles().size() == 1; });
}

TEST_F(ContentSystemThreads, QuittingAbandonsAStalledDownload)
{
    switchTo({apple});
    cdn.AnswerOnce(TestCdn::PathOf(apple), TestReply::StallInBody(apple.Bytes));
    const ContentHandle label = ContentSystem::DownloadDependencies("Hot");
    // Waits until some bytes have arrived, so that the restart interrupts a download that is
    // really under way.
    StepUntil([&] { return label.PercentComplete() > 0; });

    launch();
    EXPECT_FALSE(label.IsValid());
    EXPECT_THAT(cachedFiles(), IsEmpty());
}

TEST_F(ContentSystemThreads, DependenciesComeFromTheCatalogFirstAndElseFromTheResources)
{
    AddResource("Parts/Lid.template.json", R"({"tag": "app's lid"})");
    AddResource("Parts/Base.template.json", R"({"tag": "app's base"})");
    const auto source = [](const std::string& path, const std::string& json, std::vector<std::string> labels = {}) {
        return SourceAsset{"@" + path, path + ".template.json", std::move(labels), json};
    };
    // Box takes Lid from the catalog, which wins over the app's resource of the same name, and
    // Base from the resources, since the catalog has none. Hen and Egg are each made from the
    // other, which must be reported as an error.
    switchTo(
        {source("Box", R"({"children": [{"name": "A", "from": "Parts/Lid"}, {"name": "B", "from": "Parts/Base"}]})",
                {"Hot"}),
         source("Parts/Lid", R"({"tag": "new lid"})"), source("Hen", R"({"from": "Egg"})"),
         source("Egg", R"({"from": "Hen"})")});

    download();
    // Box and Lid: only Box carries the label, and Lid comes along as its dependency.
    EXPECT_EQ(cdn.TakeFileRequests().size(), 2u);
    const auto box = finish(ContentSystem::Load<Template>("@Box")).Result<Template>();
    EXPECT_EQ(box->Root()->Find("A")->Tag(), "new lid");
    EXPECT_EQ(box->Root()->Find("B")->Tag(), "app's base");
    EXPECT_THAT(ErrorMessage(finish(ContentSystem::Load<Template>("@Hen")).Failure()), HasSubstr("depends on itself"));
}

} // namespace
} // namespace Veltra
