#pragma once

#include "Core/Manager/SingletonComponent.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/SceneLoader.h"

namespace Veltra::Core {

/// Loads and unloads the build's scenes by name, in any letter case. For any other name an operation logs an error
/// and calls no callback. Callbacks may be empty. The asynchronous work runs as routines of `FrameLoopMgr`.
class SceneMgr : public SingletonComponent<SceneMgr> {
public:
    void Init();

    void LoadSceneSync(const std::string& sceneName, Action<> onSceneLoaded = nullptr);

    /// Reports progress from 0 to 1 once a frame, the first time before it returns. Without `activateOnLoad` the scene
    /// is held ready until the next load that names it, and `onSceneLoaded` is never called.
    void LoadSceneAsync(const std::string& sceneName, bool activateOnLoad = true, Action<> onSceneLoaded = nullptr,
                        Action<float> onSceneProgress = nullptr);
    void PreloadScene(const std::string& sceneName, Action<float> onSceneProgress = nullptr);

    /// For a scene that is not loaded, it calls back at once.
    void UnloadScene(const std::string& sceneName, Action<> onSceneUnloaded = nullptr);

private:
    static bool IsSceneValid(const std::string& sceneName);
    std::shared_ptr<SceneOperation> takePreloaded(const std::string& sceneName);

    /// By the scene's name in upper case.
    OrderedMap<std::string, std::shared_ptr<SceneOperation>> _preloaded;
};

} // namespace Veltra::Core
