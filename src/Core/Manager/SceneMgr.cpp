#include "Core/Manager/SceneMgr.h"

#include "Core/Logger/VLogger.h"
#include "Core/Manager/FrameLoopMgr.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {
namespace {

Routine followLoad(std::shared_ptr<SceneOperation> operation, bool activateOnLoad, Action<> onSceneLoaded,
                   Action<float> onSceneProgress)
{
    while (operation && !operation->IsDone) {
        const bool isReady = operation->Progress >= SceneOperation::ReadyProgress;
        onSceneProgress.CallIfSet(isReady ? 1 : operation->Progress / SceneOperation::ReadyProgress);
        if (isReady && activateOnLoad)
            operation->AllowActivation = true;
        co_await NextFrame();
    }
    if (activateOnLoad)
        onSceneLoaded.CallIfSet();
}

Routine followUnload(std::shared_ptr<SceneOperation> operation, Action<> onSceneUnloaded)
{
    while (operation && !operation->IsDone)
        co_await NextFrame();
    onSceneUnloaded.CallIfSet();
}

} // namespace

VELTRA_REGISTER(SceneMgr)

void SceneMgr::Init()
{
    VLOG_ORANGE("【SceneMgr】初始化成功");
}

void SceneMgr::LoadSceneSync(const std::string& sceneName, Action<> onSceneLoaded)
{
    if (!IsSceneValid(sceneName))
        return;
    // The engine cannot hurry a held-back load, so this one takes its place.
    if (const auto preloaded = takePreloaded(sceneName))
        preloaded->IsDone = true;
    SceneLoader::Load(sceneName);
    onSceneLoaded.CallIfSet();
}

void SceneMgr::LoadSceneAsync(const std::string& sceneName, bool activateOnLoad, Action<> onSceneLoaded,
                              Action<float> onSceneProgress)
{
    if (!IsSceneValid(sceneName))
        return;
    auto operation = takePreloaded(sceneName);
    if (!operation || operation->IsDone)
        operation = SceneLoader::LoadAsync(sceneName);
    if (operation)
        operation->AllowActivation = false;
    if (!activateOnLoad)
        _preloaded.Set(Strings::ToUpper(sceneName), operation);
    FrameLoopMgr::I().StartCor(
        followLoad(operation, activateOnLoad, std::move(onSceneLoaded), std::move(onSceneProgress)));
}

void SceneMgr::PreloadScene(const std::string& sceneName, Action<float> onSceneProgress)
{
    LoadSceneAsync(sceneName, false, nullptr, std::move(onSceneProgress));
}

void SceneMgr::UnloadScene(const std::string& sceneName, Action<> onSceneUnloaded)
{
    if (IsSceneValid(sceneName))
        FrameLoopMgr::I().StartCor(followUnload(SceneLoader::UnloadAsync(sceneName), std::move(onSceneUnloaded)));
}

bool SceneMgr::IsSceneValid(const std::string& sceneName)
{
    for (const std::string& path : SceneLoader::ScenePaths())
        if (Strings::EqualsIgnoreCase(Files::NameOf(path), sceneName))
            return true;
    Log::Error("场景 " + sceneName + " 不存在或未添加到Build Settings中！");
    return false;
}

std::shared_ptr<SceneOperation> SceneMgr::takePreloaded(const std::string& sceneName)
{
    const std::string key = Strings::ToUpper(sceneName);
    auto operation = std::move(_preloaded[key]);
    _preloaded.Remove(key);
    return operation;
}

} // namespace Veltra::Core
