/*
 * Checks what a launch downloads, what it takes from its cache and how it recovers from bad
 * answers. The tests play scripts against a backend that records requests, and then count those
 * requests by path. Two launches within a test share the data folder, so the second one meets the
 * cache that the first one filled.
 */
#include "Engine/Base/Digest.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Format.h"
#include "Engine/Host/Application.h"
#include "Support/SamplePack.h"
#include "Support/ScriptedLaunchTest.h"

#include <filesystem>
#include <sys/stat.h>

namespace Veltra {
namespace {

using namespace testing;
using DownloadTest = ScriptedLaunchTest;

// Content files are named by the SHA-256 of their bytes, so any change to a module also changes
// the path it is asked for under.
std::string cdnPathOf(const std::string& bytes)
{
    return std::string(TestBackend::ChannelFolder) + "/files/" + Digest::Sha256(bytes);
}

TEST_F(DownloadTest, AColdLaunchDownloadsTheGameAndAWarmOneNothing)
{
    TestBackend backend;
    // The two taps at the end prove that the home screen is up and answers, not just that the log
    // says so.
    const std::string untilHome = UntilSignedIn + "tap BtnDelete\ntap BtnCancel";
    EXPECT_THAT(Play(backend, untilHome), Not(HasSubstr("[Error]")));
    EXPECT_THAT(backend.RequestsWith(cdnPathOf(SampleModule())), SizeIs(1));

    // Without this the downloads of the cold launch would be counted against the warm one.
    backend.ForgetRequests();
    EXPECT_THAT(Play(backend, untilHome), AllOf(HasSubstr("本地已最新"), Not(HasSubstr("[Error]"))));
    EXPECT_THAT(backend.RequestsWith("/files/"), IsEmpty());
}

TEST_F(DownloadTest, TheGatewayIsAskedAgainAfterEachAlert)
{
    TestBackend backend;
    // Each of these answers serves one request, in order: the 503, then a page that is no JSON
    // though its status is fine. The third request gets the backend's usual answer, hence three in
    // all.
    backend.AnswerOnce(AppInfoRoute, TestReply::Failure(503));
    backend.AnswerOnce(AppInfoRoute, TestReply::Ok("<html>Please sign in to this network</html>"));
    Play(backend,
         "wait-log AppInfo请求失败: code=503\ntap BtnSure\nwait-log AppInfo请求失败\ntap BtnClose\n" + UntilSignedIn);
    EXPECT_THAT(backend.RequestsWith(AppInfoRoute), SizeIs(3));
}

TEST_F(DownloadTest, ACorruptModuleNeverRunsAndIsFetchedAgain)
{
    TestBackend backend;
    const std::string module = SampleModule();
    // The replacement is as long as the text it replaces, so the size of the download gives
    // nothing away and only its digest can.
    backend.AnswerOnce(cdnPathOf(module),
                       TestReply::Ok(Strings::Replace(module, "[Sample] running", "[Sample] corrupt")));
    const std::string log = Play(backend, "wait-log HotUpdate资源下载失败\ntap BtnSure\n" + UntilSignedIn);
    EXPECT_THAT(log, Not(HasSubstr("[Sample] corrupt")));
    EXPECT_THAT(backend.RequestsWith(cdnPathOf(module)), SizeIs(2));
}

TEST_F(DownloadTest, ACachedFileThatIsNotAPlainFileIsFetchedAgain)
{
    TestBackend backend;
    Play(backend, UntilSignedIn);
    // A pipe in the place of the cached module: a reader that waited for a writer would never start the game.
    const std::string cached = TempFolder() + "/data/ContentCache/files/" + Digest::Sha256(SampleModule());
    // This also proves that the first launch kept the module under this very name; otherwise the
    // pipe would stand where nobody looks.
    ASSERT_TRUE(std::filesystem::remove(cached));
    ASSERT_EQ(mkfifo(cached.c_str(), 0600), 0);

    backend.ForgetRequests();
    Play(backend, UntilSignedIn);
    EXPECT_THAT(backend.RequestsWith(cdnPathOf(SampleModule())), SizeIs(1));
}

TEST_F(DownloadTest, ACatalogThatTheCdnLacksLeavesTheAppsOwn)
{
    TestBackend backend;
    const std::string version = Files::Read(TestBackend::BuiltCdn() + TestBackend::ChannelFolder + "/catalog.version");
    backend.Answer(Format("{0}/catalog_{1}.json", TestBackend::ChannelFolder, Strings::Trim(version)),
                   TestReply::Failure(404));
    Play(backend, "wait-log 使用本地catalog\n" + UntilSignedIn);
}

TEST_F(DownloadTest, PackingAChangedSampleChangesWhatTheSameLauncherRuns)
{
    // A CDN folder of the test's own, so that packing again leaves the one shared by other tests
    // alone.
    const std::string cdn = TempFolder() + "/cdn";
    PackSample(cdn, SampleModule());
    TestBackend backend(Dev::UpdatePolicy::None, cdn);
    Play(backend, "wait-log [Sample] running");

    // Only the CDN's content changes between the two launches; the backend object and the data
    // folder stay.
    PackSample(cdn, Strings::Replace(SampleModule(), "[Sample] running", "[Sample] changed"));
    backend.ForgetRequests();
    Play(backend, "wait-log [Sample] changed\n" + UntilSignedIn);
    EXPECT_THAT(backend.RequestsWith("/files/"), SizeIs(2)) << "the module and its manifest";
}

} // namespace
} // namespace Veltra
