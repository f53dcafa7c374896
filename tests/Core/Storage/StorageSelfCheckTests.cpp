#include "Core/Storage/DefaultFileIO.h"
#include "Core/Storage/StorageGlobal.h"
#include "Core/Storage/StorageSelfCheck.h"
#include "Core/Storage/StorageUser.h"
#include "Engine/Async/CompletionSource.h"
#include "Engine/Base/Files.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Text/Label.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"
#include "Support/Screenshot.h"

namespace Veltra::Core::Storage {
namespace {

/// Awaited writes happen at once, but end only when the test says so.
struct SlowFiles : DefaultFileIO {
    std::vector<CompletionSource<>> Writes;

    Task<> WriteAllTextAsync(std::string filePath, std::string content) override
    {
        WriteAllText(filePath, content);
        return Writes.emplace_back().GetTask();
    }
};

class StorageSelfCheckThreads : public EngineTest {
protected:
    static bool shows(const std::string& text)
    {
        return std::ranges::any_of(Scene::FindAll<Label>(),
                                   [&](const Ref<Label>& label) { return label->Text().find(text) != text.npos; });
    }

    static void awaitEnd()
    {
        StepUntil([] { return shows("存储自检 完成"); });
    }

    static bool isLeft(const std::string& name) { return Files::Exists(StorageGlobal::Directory() + name); }
};

TEST_F(StorageSelfCheckThreads, PassesAllSixAndTidiesUp)
{
    StorageSelfCheck::Show();
    awaitEnd();
    EXPECT_TRUE(shows("完成  6/6"));
    EXPECT_GT(Screenshot().Count({0x3a, 0xd1, 0x3a, 0xff}, 30), 100);
    EXPECT_EQ(Logged("[StorageSelfCheck] 6/6 通过"), 1);
    EXPECT_EQ(Logged("[StorageSelfCheck] [OK]   "), 6);

    EXPECT_TRUE(isLeft("__selfcheck_global.json"));
    EXPECT_FALSE(isLeft("__selfcheck_bytes.bin") || isLeft("__selfcheck_async.txt"));
    EXPECT_EQ(StorageUser::Current(), nullptr);
}

TEST_F(StorageSelfCheckThreads, AFailedCheckIsARowAndTheOthersStillRun)
{
    WriteFile("data/StorageGlobal", "a file where the folder should be");
    StorageSelfCheck::Show();
    awaitEnd();
    Screenshot{};
    EXPECT_TRUE(shows("完成  1/6"));
    EXPECT_EQ(Logged("[FAIL] GlobalBlock 同步写读  Num=-1 期望", LogLevel::Error), 1);
    EXPECT_EQ(Logged("[FAIL] IOUtils 异步写/读/追加  Cannot create the folder", LogLevel::Error), 1);
    TakeLogged("Cannot create the folder", LogLevel::Exception);
}

TEST_F(StorageSelfCheckThreads, ARunThatIsOvertakenOrClosedReportsNothing)
{
    const auto files = std::make_shared<SlowFiles>();
    IOUtils::AttachFileIOUtil(files);
    StorageSelfCheck::Show();
    Step(2);
    EXPECT_TRUE(shows("运行中"));
    Pointer::Tap(Scene::Find("重跑"));
    ASSERT_EQ(files->Writes.size(), 2u);
    files->Writes[0].TrySetResult();
    files->Writes[1].TrySetResult();
    awaitEnd();
    EXPECT_TRUE(shows("完成  6/6"));

    Pointer::Tap(Scene::Find("重跑"));
    Pointer::Tap(Scene::Find("关闭"));
    files->Writes.at(2).TrySetResult();
    Step();
    EXPECT_FALSE(Scene::Find("StorageSelfCheck") || shows("存储自检"));
    EXPECT_EQ(Logged(" 通过"), 1);
    EXPECT_FALSE(isLeft("__selfcheck_async.txt"));
}

} // namespace
} // namespace Veltra::Core::Storage
