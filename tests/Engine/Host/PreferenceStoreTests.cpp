/*
 * Checks what PreferenceStore keeps on disk across a restart, and what it does when its file is
 * unreadable, cannot be written or would grow too large. Restart() stands for ending one run and
 * beginning the next, so whatever is read after it has come from the file. The setters do not
 * write at once: Save(), a pause of the application or the shutdown does.
 */
#include "Engine/Base/Files.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Device.h"
#include "Engine/Host/PreferenceStore.h"
#include "Support/EngineTest.h"

#include <cmath>
#include <filesystem>

namespace Veltra {
namespace {

namespace fs = std::filesystem;

using Preferences = EngineTest;

TEST_F(Preferences, ValuesOutlastTheRunWithTheirKindsInAPrivateFile)
{
    PreferenceStore::SetInt("int", INT32_MIN);
    // A whole number stored as a float has to come back as a float, so GetInt on it further down
    // yields the fallback 7.
    PreferenceStore::SetFloat("whole", 1);
    // JSON has no number for infinity, so this value shows that the format copes with it.
    PreferenceStore::SetFloat("endless", -INFINITY);
    PreferenceStore::SetString("text", "1\n中\"");
    PreferenceStore::SetInt("gone", 1);
    PreferenceStore::DeleteKey("gone");
    const std::string deviceId = Device::UniqueId();
    PreferenceStore::SetFloat("last", 0.1f);
    Restart();

    EXPECT_EQ(PreferenceStore::GetInt("int"), INT32_MIN);
    EXPECT_EQ(PreferenceStore::GetFloat("whole"), 1);
    EXPECT_EQ(PreferenceStore::GetFloat("endless"), -INFINITY);
    EXPECT_EQ(PreferenceStore::GetFloat("last"), 0.1f);
    EXPECT_EQ(PreferenceStore::GetString("text"), "1\n中\"");
    EXPECT_FALSE(PreferenceStore::HasKey("gone"));
    EXPECT_EQ(PreferenceStore::GetInt("whole", 7), 7);
    EXPECT_EQ(PreferenceStore::GetString("int", "other"), "other");
    EXPECT_EQ(Device::UniqueId(), deviceId);
    // Exact equality: read and write for the owner, and no bit for group or others.
    EXPECT_EQ(fs::status(PreferenceStore::FilePath()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Preferences, ADamagedFileIsSetAsideWithoutBeingQuoted)
{
    // The damage differs: cut off within a string, a value of an unsupported kind, a top level
    // that is no object, and no content at all.
    for (const std::string damaged : {R"({"a": 1, "login": "secret)", R"({"a": 1, "login": ["secret"]})", "[]", ""}) {
        // The file must be replaced between the restart and the first lookup, as that lookup is
        // what reads it.
        Restart();
        Files::Replace(PreferenceStore::FilePath(), damaged);

        EXPECT_FALSE(PreferenceStore::HasKey("a"));
        EXPECT_EQ(Logged("secret"), 0);
        // Taking the error out of the log lets the next pass count one again, since a restart does
        // not empty the log.
        EXPECT_EQ(TakeLogged("cannot be read", LogLevel::Error), 1);
        EXPECT_EQ(Files::Read(PreferenceStore::FilePath() + ".damaged"), damaged);
    }
}

TEST_F(Preferences, AFailedSaveIsReportedAndMadeUpForAtTheNextPause)
{
    const std::string path = PreferenceStore::FilePath();
    PreferenceStore::SetInt("a", 1);
    // A directory at the file's path makes writing there fail. This works only while nothing has
    // been saved yet.
    fs::create_directory(path);
    EXPECT_FALSE(PreferenceStore::Save());
    EXPECT_EQ(Logged("not saved", LogLevel::Error), 1);

    fs::remove(path);
    Application::SetPaused(true);
    EXPECT_TRUE(Files::Exists(path));
}

TEST_F(Preferences, AStoreTooLargeToBeReadBackIsNotSavedOverTheOldFile)
{
    PreferenceStore::SetInt("a", 1);
    ASSERT_TRUE(PreferenceStore::Save());
    // The text alone fills the limit, so the key and the quotes around it push the file beyond it.
    PreferenceStore::SetString("huge", std::string(PreferenceStore::MaxFileBytes, 'x'));
    EXPECT_FALSE(PreferenceStore::Save());
    Restart();

    EXPECT_EQ(TakeLogged("not saved", LogLevel::Error), 2) << "at the save and at shutdown";
    EXPECT_EQ(PreferenceStore::GetInt("a"), 1);
    EXPECT_FALSE(PreferenceStore::HasKey("huge"));
}

} // namespace
} // namespace Veltra
