#include "Engine/Base/Digest.h"
#include "Engine/Base/Files.h"
#include "Support/ScriptedLaunchTest.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/stat.h>

namespace Veltra {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Clock = std::chrono::steady_clock;

struct DataFolderTest : ScriptedLaunchTest {
    /// Launches until the game has signed in, and fails unless it did.
    LauncherRun launch() const
    {
        LauncherRun run = RunLauncher(TempFolder(), UntilSignedIn, {}, backend.Settings());
        EXPECT_EQ(run.ExitStatus, 0) << run.Log;
        EXPECT_THAT(run.Log, Not(HasSubstr("[Exception]")));
        return run;
    }

    const std::string data = TempFolder() + "/data";
    TestBackend backend;
};

TEST_F(DataFolderTest, CleaningACacheFolderThatIsALinkRemovesOnlyTheCachesOwnFiles)
{
    launch();
    // The cache moved to another disk, where it shares a folder with the user's files.
    const std::string elsewhere = TempFolder() + "/elsewhere";
    fs::rename(data + "/ContentCache/files", elsewhere);
    fs::create_directory_symlink(elsewhere, data + "/ContentCache/files");
    const std::map<std::string, std::string> users{
        {".ssh/id_ed25519", "-----BEGIN OPENSSH PRIVATE KEY-----\n"},
        {".ssh/config", "Host *\n"},
        {"Documents/Work/plan.txt", "the plan"},
        {"notes.txt", "notes"},
        {"draft.partial", "not a download"},
        // Named as the cache names its files, yet a folder.
        {Digest::Sha256("a folder") + "/inside.txt", "inside"},
    };
    for (const auto& [name, bytes] : users) {
        fs::create_directories(fs::path(elsewhere + "/" + name).parent_path());
        Files::Replace(elsewhere + "/" + name, bytes);
    }
    // What the cache may remove, as its own name form says: a stale file, and a link but never what it points to.
    const std::string stale = elsewhere + "/" + Digest::Sha256("a file of an older catalog");
    const std::string link = elsewhere + "/" + Digest::Sha256("a link");
    Files::Replace(stale, "stale");
    fs::create_symlink(elsewhere + "/notes.txt", link);

    backend.ForgetRequests();
    EXPECT_THAT(launch().Log, HasSubstr("本地已最新"));
    EXPECT_THAT(backend.RequestsWith("/files/"), IsEmpty()) << "the linked folder still serves as the cache";
    for (const auto& [name, bytes] : users) {
        const std::string path = elsewhere + "/" + name;
        EXPECT_EQ(Files::Exists(path) ? Files::Read(path) : "(gone)", bytes) << name;
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(stale))) << "the cache was cleaned";
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_TRUE(fs::is_symlink(data + "/ContentCache/files"));
}

TEST_F(DataFolderTest, APipeADeviceOrAHugeFileInPlaceOfADataFileIsDamageThatCostsNothing)
{
    launch();
    const std::string genuine = TempFolder() + "/genuine";
    fs::copy(data, genuine, fs::copy_options::recursive);
    const auto restore = [&] {
        fs::remove_all(data);
        fs::copy(genuine, data, fs::copy_options::recursive);
    };
    const auto timed = [&](LauncherRun& run) {
        const Clock::time_point start = Clock::now();
        run = launch();
        return Clock::now() - start;
    };
    restore();
    LauncherRun usual;
    const Clock::duration usualTime = timed(usual);

    const struct {
        const char* name;
        const char* damageLine;
    } files[] = {
        {"preferences.json", "[PreferenceStore] Starting empty"},
        {"analytics-queue.json", "[EventUploader] The events of the last run are lost"},
        // Written anew without a word when the remote catalog is loaded.
        {"ContentCache/remote-files.txt", ""},
    };
    const struct {
        const char* name;
        std::function<void(const std::string& path)> plant;
    } kinds[] = {
        // A reader that waited for a writer would hold the start for good.
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a link to an endless device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"a sparse file of 1 GiB",
         [](const std::string& path) {
             Files::Replace(path, "");
             fs::resize_file(path, uintmax_t{1} << 30);
         }},
    };
    for (const auto& file : files) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(file.name) + " as " + kind.name);
            restore();
            const std::string path = data + "/" + file.name;
            fs::remove(path);
            kind.plant(path);
            LauncherRun run;
            EXPECT_LT(timed(run), 2 * usualTime + std::chrono::seconds(30));
            EXPECT_LT(run.Use.PeakMemoryBytes, usual.Use.PeakMemoryBytes + (size_t{16} << 20));
            EXPECT_THAT(run.Log, HasSubstr(file.damageLine));
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << "it is written anew";
        }
    }
}

} // namespace
} // namespace Veltra
