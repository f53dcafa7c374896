/*
 * Loads, preloads and unloads a small scene through the scene manager, counting finished calls and
 * collecting progress values. The fixture registers the scene and its content first, and the tests
 * then step frames to let the asynchronous work finish.
 */
#include "Core/Manager/SceneMgr.h"

#include "Support/EngineTest.h"

namespace Veltra::Core {
namespace {

struct SceneMgrTest : EngineTest {
    SceneMgrTest()
    {
        // The scene is listed by its path, while the tests ask for "town", "Town" and "TOWN": the
        // last part of the path is matched without regard to case.
        AddResource("Settings/Scenes.json", R"(["Scenes/Town"])");
        AddResource("Scenes/Town.scene.json", R"({"children": [{"name": "Well"}]})");
    }

    int calls = 0;
    std::vector<float> progress;
    const Action<> onDone = [this] { ++calls; };
    const Action<float> onProgress = [this](float value) { progress.push_back(value); };
};

TEST_F(SceneMgrTest, LoadsWithProgressAndUnloads)
{
    SceneMgr::I().LoadSceneAsync("town", true, onDone, onProgress);
    EXPECT_EQ(progress, std::vector<float>{0});
    Step(5);
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Scene::Find("Well"));

    SceneMgr::I().UnloadScene("Town", onDone);
    Step(3);
    EXPECT_FALSE(Scene::Find("Well"));
    // Unloading a scene that is already gone still calls back, and at once, so one load and two
    // unloads make 3.
    SceneMgr::I().UnloadScene("Town", onDone);
    EXPECT_EQ(calls, 3);
}

TEST_F(SceneMgrTest, APreloadedSceneWaitsForItsNextLoad)
{
    for (const bool isSync : {false, true}) {
        SceneMgr::I().UnloadScene("Town");
        SceneMgr::I().PreloadScene("Town", onProgress);
        Step(10);
        EXPECT_EQ(progress.back(), 1);
        EXPECT_FALSE(Scene::Find("Well"));

        if (isSync)
            SceneMgr::I().LoadSceneSync("TOWN", onDone);
        else
            SceneMgr::I().LoadSceneAsync("TOWN", true, onDone);
        Step();
        // The object is looked up one frame after the load and must survive five more, so the
        // preloaded scene is not replaced by a second copy.
        const auto well = Scene::Find("Well");
        Step(5);
        EXPECT_TRUE(well);
        EXPECT_EQ(std::exchange(calls, 0), 1);
        EXPECT_EQ(Detail::TaskState::FrameCount(), 0u);
    }
}

TEST_F(SceneMgrTest, AnUnknownNameIsLoggedAndCallsNothing)
{
    SceneMgr::I().LoadSceneSync("Moon", onDone);
    SceneMgr::I().LoadSceneAsync("Moon", true, onDone, onProgress);
    SceneMgr::I().UnloadScene("Moon", onDone);
    Step(5);
    EXPECT_EQ(Logged("场景 Moon 不存在或未添加到Build Settings中！", LogLevel::Error), 3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(progress.empty());
}

} // namespace
} // namespace Veltra::Core
