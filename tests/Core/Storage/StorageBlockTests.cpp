#include "Core/Storage/DefaultFileIO.h"
#include "Core/Storage/StorageGlobal.h"
#include "Core/Storage/StorageUser.h"
#include "Engine/Base/Files.h"
#include "Support/EngineTest.h"

#include <csignal>
#include <filesystem>
#include <limits>
#include <sys/resource.h>

namespace Veltra::Core::Storage {
namespace {

struct Options : StorageGlobal::Block {
    std::string Name = "options";

    std::string BlockName() const override { return Name; }
    using Block::GetKV;
    using Block::SetKV;
};

struct Wallet : StorageUser::Block {
    std::string BlockName() const override { return "wallet"; }
    using Block::GetKV;
    using Block::SetKV;
};

/// While it lives, a file cannot grow beyond 64 bytes, as on a disk that fills up in the middle of a write.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit small{64, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class StorageBlocks : public EngineTest {
protected:
    static constexpr const char* OptionsFile = "data/StorageGlobal/options.json";
    static constexpr const char* RecentFile = "data/StorageUser/recent_active_users.json";

    std::string read(const std::string& name) const { return Files::Read(TempFolder() + "/" + name); }

    Options options;
};

TEST_F(StorageBlocks, EverySetRewritesTheFileAndTheNextRunReadsIt)
{
    options.Load();
    EXPECT_FALSE(Files::Exists(options.FilePath()));
    options.SetKV("level", 1);
    options.SetKV("names", std::vector<std::string>{"安", "Zoé"});
    options.SetKV("level", 2);
    EXPECT_EQ(read(OptionsFile), R"({"level":2,"names":["安","Zoé"]})");

    Restart();
    Options again;
    again.Load();
    EXPECT_EQ(again.GetKV("level", -1), 2);
    EXPECT_EQ(again.GetKV("missing", -1), -1);
    EXPECT_THROW(again.GetKV("names", -1), FormatError);
    again.Clear();
    EXPECT_EQ(read(OptionsFile), "{}");
}

TEST_F(StorageBlocks, AFileWithoutAnObjectStartsEmptyAndOnlyABrokenOneIsReported)
{
    for (const auto& [content, reports] : {std::pair{"", 0}, {"[1]", 0}, {"7", 0}, {R"({"level":)", 1}}) {
        WriteFile(OptionsFile, content);
        options.Load();
        EXPECT_EQ(TakeLogged("", LogLevel::Exception), reports) << content;
        EXPECT_EQ(read(OptionsFile), content);
        options.SetKV(content, 1);
        EXPECT_EQ(JsonValue::Parse(read(OptionsFile)), JsonValue::Object({{content, 1}}));
    }
}

TEST_F(StorageBlocks, AFileTooLargeIsReportedAsBrokenWithoutBeingRead)
{
    std::filesystem::resize_file(WriteFile(OptionsFile, ""), uintmax_t{1} << 30);
    options.Load();
    EXPECT_EQ(TakeLogged("is larger than", LogLevel::Exception), 1);
    EXPECT_EQ(options.GetKV("level", -1), -1);
}

TEST_F(StorageBlocks, ARefusedOrFailedWriteLeavesTheFileWhole)
{
    const std::string stored = R"({"level":5})";
    WriteFile(OptionsFile, stored);
    EXPECT_EQ(options.GetKV("level", -1), -1);
    EXPECT_THROW(options.SetKV("level", 6), InvalidOperationError);
    EXPECT_THROW(options.Save(), InvalidOperationError);

    options.Load();
    EXPECT_THROW(options.SetKV("speed", std::numeric_limits<float>::infinity()), FormatError);
    const std::string motto(100, 'x');
    {
        const FullDisk full;
        options.SetKV("motto", motto);
    }
    EXPECT_EQ(TakeLogged("Cannot write", LogLevel::Exception), 1);
    EXPECT_EQ(read(OptionsFile), stored);

    options.Save();
    EXPECT_EQ(read(OptionsFile), R"({"level":5,"motto":")" + motto + "\"}");
}

TEST_F(StorageBlocks, NamesThatLeadOutOfTheirFolderAreRefused)
{
    for (const char* name : {"../options", "/tmp/options", "a/../../options"}) {
        options.Name = name;
        EXPECT_THROW(options.Load(), ArgumentError) << name;
        EXPECT_THROW(options.Clear(), ArgumentError) << name;
    }
    for (const std::string& uid : std::vector<std::string>{"a/../../b", "a/b", "a\\b", {"a\0b", 3}}) {
        EXPECT_THROW(StorageUser::Find(uid), ArgumentError) << uid;
        EXPECT_THROW(StorageUser::SetLatest(uid), ArgumentError) << uid;
    }
    EXPECT_EQ(StorageUser::Current(), nullptr);

    WriteFile(RecentFile, R"(["a/../../b", "ann"])");
    StorageUser::Init();
    EXPECT_EQ(StorageUser::Current()->UID(), "ann");
}

TEST_F(StorageBlocks, EachUserHasAFolderAndOneObjectForEachBlock)
{
    StorageUser::Find("ann").Get<Wallet>().SetKV("coins", 3);
    StorageUser::LocalUser().Get<Wallet>().SetKV("coins", 4);
    EXPECT_EQ(read("data/StorageUser/user_ann/wallet.json"), R"({"coins":3})");
    EXPECT_EQ(read("data/StorageUser/user_0/wallet.json"), R"({"coins":4})");

    StorageUser apart("ann");
    EXPECT_EQ(apart.Get<Wallet>().GetKV("coins", -1), 3);
    apart.Get<Wallet>().Clear();
    EXPECT_EQ(StorageUser::Find("ann").Get<Wallet>().GetKV("coins", -1), 3);
}

TEST_F(StorageBlocks, TheRecentListHoldsEachIdOnceWithTheLatestFirst)
{
    StorageUser::Init();
    StorageUser::LocalUser();
    EXPECT_FALSE(StorageUser::SetLatest("0"));
    EXPECT_EQ(StorageUser::Current(), nullptr);

    EXPECT_TRUE(StorageUser::SetLatest("ann"));
    StorageUser::Find("ann");
    StorageUser::Find("bob");
    StorageUser::SetLatest("cat");
    StorageUser::Init();
    StorageUser::SetLatest("bob");
    EXPECT_EQ(read(RecentFile), R"(["bob","cat","ann"])");

    Restart();
    StorageUser::Init();
    EXPECT_EQ(StorageUser::Current(), &StorageUser::Find("bob"));

    Restart();
    WriteFile(RecentFile, R"(["ann", {}])");
    EXPECT_THROW(StorageUser::Init(), FormatError);
    EXPECT_EQ(StorageUser::Current(), nullptr);
}

TEST_F(StorageBlocks, GoThroughTheAttachedService)
{
    struct OneFile : DefaultFileIO {
        std::string Text = R"({"level":5})";

        bool Exists(const std::string&) override { return true; }
        std::string ReadAllText(const std::string&) override { return Text; }
        void WriteAllText(const std::string&, const std::string& content) override { Text = content; }
    };
    const auto service = std::make_shared<OneFile>();
    IOUtils::AttachFileIOUtil(service);

    options.Load();
    options.SetKV("lives", 3);
    EXPECT_EQ(service->Text, R"({"level":5,"lives":3})");
    EXPECT_FALSE(Files::Exists(options.FilePath()));
}

using FileIOThreads = EngineTest;

TEST_F(FileIOThreads, OperationsKeepTheirOrderWithoutBeingAwaited)
{
    const std::string path = TempFolder() + "/notes.txt";
    IOUtils::File().AppendAllTextAsync(path, "\xEF\xBB\xBF").Forget();
    std::string expected;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        IOUtils::File().AppendAllTextAsync(path, {letter}).Forget();
        expected += letter;
    }
    const Task<std::string> text = IOUtils::File().ReadAllTextAsync(path);
    const Task<std::string> bytes = IOUtils::File().ReadAllBytesAsync(path);
    IOUtils::File().WriteAllBytesAsync(path, "last").Forget();

    EXPECT_EQ(Await(text), expected);
    EXPECT_EQ(Await(bytes), "\xEF\xBB\xBF" + expected);
    Restart();
    EXPECT_EQ(Files::Read(path), "last");
}

TEST_F(FileIOThreads, FailuresReachTheCaller)
{
    const std::string path = TempFolder() + "/missing/notes.txt";
    EXPECT_THROW(Await(IOUtils::File().ReadAllTextAsync(path)), FileNotFoundError);
    EXPECT_THROW(Await(IOUtils::File().WriteAllTextAsync(path, "text")), IoError);
}

} // namespace
} // namespace Veltra::Core::Storage
