#include "Engine/Base/Digest.h"
#include "Engine/Base/Files.h"
#include "Support/ScriptedLaunchTest.h"

#include <filesystem>
#include <map>

namespace Veltra {
namespace {

namespace fs = std::filesystem;
using namespace testing;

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

} // namespace
} // namespace Veltra
