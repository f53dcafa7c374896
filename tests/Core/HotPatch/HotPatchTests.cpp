#include "Core/HotPatch/HotAssetsModule.h"
#include "Core/HotPatch/PatchFiles.h"
#include "Engine/Base/Digest.h"
#include "Engine/Base/Files.h"
#include "Engine/Host/Application.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/EngineTest.h"
#include "Support/TestServer.h"

#include <filesystem>
#include <sys/stat.h>

namespace Veltra::Core {
namespace {

using Check = HotAssetsModule::VersionCheck;

class HotPatchThreads : public EngineTest {
protected:
    HotPatchThreads()
    {
        Files::CreateFolder(TempFolder() + "/app/streaming");
        Application::SetStreamingAssetsFolder(TempFolder() + "/app/streaming");
        module.emplace(BundleModuleEnum::Merge, SceneObject::Create("Host")->GetTransform());
    }

    /// Each file's content is "new " and its name.
    void publish(int32_t version, const std::vector<std::string>& names)
    {
        HotAssetsPatch patch{.patchVersion = version};
        for (const std::string& name : names) {
            patch.hotAssetsList.push_back({MD5Utils::GetMd5FromString("new " + name), 512, name});
            cdn.Answer("/" + name, TestReply::Ok("new " + name));
        }
        writeManifest(Json::Write(HotAssetsManifest{.downLoadURL = cdn.Url(), .hotAssetsPatchList = {{}, patch}}));
    }

    void writeManifest(const std::string& text) const { WriteFile("AssetHotPatch/MergeAssetsHotManifest.json", text); }

    void patch()
    {
        bool isFinished = false;
        cdn.ForgetRequests();
        module->StartHotAssets(nullptr, [&](BundleModuleEnum) { isFinished = true; });
        StepUntil([&] { return isFinished; });
        module->OnFinishDownloadCallback.Clear();
    }

    static std::string saved(const std::string& name)
    {
        return PathHelperRuntime::GetHotAssetSavePath(BundleModuleEnum::Merge) + name;
    }
    static auto savedCount() { return std::distance(std::filesystem::directory_iterator(saved("")), {}); }

    int requestsFor(const std::string& name) const
    {
        return static_cast<int>(std::ranges::count(cdn.Requests(), "/" + name, &TestRequest::Path));
    }

    TestServer cdn;
    std::optional<HotAssetsModule> module;
};

TEST_F(HotPatchThreads, OnlyWhatDiffersIsFetchedAndOnlyOncePerVersion)
{
    publish(1, {"a.uab", "b.uab", "c.uab", "d.uab", "e.uab"});
    FileHelper::WriteFile(saved("a.uab"), "new a.uab");
    FileHelper::WriteFile(saved("b.uab"), "old");
    // A check that waited for a writer would never end.
    ASSERT_EQ(mkfifo(saved("c.uab").c_str(), 0600), 0);
    EXPECT_EQ(module->CheckAssetsVersion(), (Check{true, 2}));
    patch();
    EXPECT_EQ(cdn.Requests().size(), 4u);
    EXPECT_EQ(Files::Read(saved("b.uab")), "new b.uab");
    EXPECT_EQ(Files::Read(saved("c.uab")), "new c.uab");
    EXPECT_EQ(module->CheckAssetsVersion(), (Check{false, -1}));

    publish(2, {"a.uab", "b.uab"});
    EXPECT_EQ(module->CheckAssetsVersion(), (Check{false, 0}));
}

TEST_F(HotPatchThreads, AFailedFileKeepsTheOldOneAndIsTriedAtTheNextStart)
{
    publish(1, {"corrupt", "missing", "empty", "cut", "good"});
    FileHelper::WriteFile(saved("corrupt"), "old");
    cdn.Answer("/corrupt", TestReply::Ok("garbage"));
    cdn.Answer("/missing", TestReply::Failure(404, "new missing"));
    cdn.Answer("/empty", TestReply::Ok(""));
    cdn.AnswerOnce("/cut", TestReply::Cut("new cut"));
    patch();
    for (const auto& [name, count] : {std::pair{"corrupt", 3}, {"missing", 3}, {"empty", 1}, {"cut", 2}, {"good", 1}})
        EXPECT_EQ(requestsFor(name), count) << name;
    EXPECT_EQ(Files::Read(saved("corrupt")), "old");
    EXPECT_EQ(savedCount(), 3);

    publish(1, {"corrupt", "missing", "empty", "cut", "good"});
    patch();
    EXPECT_EQ(cdn.Requests().size(), 3u);
    EXPECT_EQ(module->CheckAssetsVersion(), (Check{false, -1}));
}

TEST_F(HotPatchThreads, AVersionSeenDuringADownloadDoesNotCountAsApplied)
{
    publish(1, {"a"});
    bool isFinished = false;
    module->StartHotAssets(
        [&] {
            publish(2, {"a", "b"});
            module->CheckAssetsVersion();
        },
        [&](BundleModuleEnum) { isFinished = true; });
    StepUntil([&] { return isFinished; });
    EXPECT_EQ(module->CheckAssetsVersion(), (Check{true, 0.5f}));
}

TEST_F(HotPatchThreads, ConfigsGoFirstAndDestructionEndsStalledWorkers)
{
    const std::vector<std::string> names{"a", "b", "config1", "config2", "config3", "config4"};
    publish(1, names);
    for (const std::string& name : names)
        cdn.Answer("/" + name, TestReply::StallInBody("new " + name));
    module->StartHotAssets(nullptr, [](BundleModuleEnum) { FAIL(); });
    StepUntil([&] { return cdn.Requests().size() == 3; });
    module.reset();
    Step(5);

    EXPECT_EQ(requestsFor("config4") + requestsFor("config3") + requestsFor("config2"), 3);
    EXPECT_EQ(cdn.Requests().size(), 3u);
    EXPECT_EQ(savedCount(), 0);
}

TEST_F(HotPatchThreads, BadManifestsAndNamesChangeNothing)
{
    EXPECT_EQ(module->CheckAssetsVersion(), (Check{false, -2}));
    writeManifest("<html>");
    EXPECT_EQ(module->CheckAssetsVersion(), (Check{false, -2}));
    writeManifest(R"({"hotAssetsPatchList": []})");
    EXPECT_EQ(module->CheckAssetsVersion(), (Check{false, 0}));

    publish(1, {"../escape"});
    patch();
    EXPECT_TRUE(cdn.Requests().empty());
    EXPECT_TRUE(module->CheckAssetsVersion().IsHot);
}

TEST_F(HotPatchThreads, FilesGoToTheDataFolderWhenTheAppsCannotBeWritten)
{
    WriteFile("app/streaming/AssetHotPatch", "a file where the folder should be");
    cdn.Answer("/a", TestReply::Ok("lower"));
    writeManifest(Json::Write(
        HotAssetsManifest{.downLoadURL = cdn.Url(), .hotAssetsPatchList = {{1, {{Digest::Md5("lower"), 1, "a"}}}}}));
    patch();
    EXPECT_EQ(Files::Read(Application::DataFolder() + "/AssetHotPatch/Merge/a"), "lower");
}

} // namespace
} // namespace Veltra::Core
