/*
 * Checks file reading, replacement, hashing and the test for names that stay inside a folder, all
 * on the real file system. Each fixture test works in a folder of its own under the temporary
 * directory, which is removed afterwards with whatever is in it.
 */
#include "Engine/Base/Files.h"

#include "Engine/Base/Digest.h"
#include "Engine/Base/Random.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Veltra {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
protected:
    void SetUp() override { Files::CreateFolder(folder); }
    void TearDown() override { fs::remove_all(folder); }

    const std::string folder = Files::Combine(testing::TempDir(), "veltra-" + std::to_string(Random::Bits()));
    const std::string path = folder + "/file";
};

TEST_F(FilesTest, ReplacesContentAndKeepsThePermissions)
{
    const std::string large(200'000, 'x');
    Files::Replace(path, large, Files::OwnerOnly);
    EXPECT_EQ(Files::Read(path), large);
    EXPECT_EQ(Digest::OfFile(Digest::Kind::Sha1, path), Digest::Sha1(large));

    // No mode is given this time, so the owner-only permissions must come from the file being
    // replaced. ReadText drops the leading byte order mark.
    Files::Replace(path, "\uFEFFtext");
    EXPECT_EQ(Files::ReadText(path), "text");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A device is writable by everyone, which says nothing of the file written in its place.
    fs::remove(path);
    fs::create_symlink("/dev/null", path);
    Files::Replace(path, "text");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::others_write, fs::perms::none);
}

TEST_F(FilesTest, FailuresThrowAndLeaveNothingBehind)
{
    EXPECT_THROW(Files::Read(path), FileNotFoundError);
    EXPECT_THROW(Digest::OfFile(Digest::Kind::Md5, path), IoError);

    // A folder in the file's place makes both reading and replacing fail. It must remain the
    // single entry, so a failed Replace may leave no temporary file beside it.
    Files::CreateFolder(path);
    EXPECT_THROW(Files::Read(path), IoError);
    EXPECT_THROW(Files::Replace(path, "text"), IoError);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST(Files, TellsNamesThatLeaveTheirFolder)
{
    for (const char* name : {"a", "a/b.json", "..a", "./a"})
        EXPECT_TRUE(Files::StaysInsideFolder(name)) << name;
    // "a/.." is refused because it names the folder itself, and a backslash counts as a separator.
    // "..a" above is an ordinary name.
    for (const char* name : {"", ".", "..", "/a", "a/../../b", "a/..", "..\\a"})
        EXPECT_FALSE(Files::StaysInsideFolder(name)) << name;
    EXPECT_FALSE(Files::StaysInsideFolder(std::string_view("a\0b", 3)));
}

} // namespace
} // namespace Veltra
