#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Veltra {

/// A load or unload that takes several frames.
struct SceneOperation {
    /// The progress at which a load has read its scene and only waits to be allowed to activate.
    static constexpr float ReadyProgress = 0.9f;

    float Progress = 0;
    bool IsDone = false;
    /// While false, a load stops at `ReadyProgress` and leaves the current scene alone. Dropping the operation
    /// then gives the load up.
    bool AllowActivation = true;
};

/// Replaces the scene's objects, except those kept across scenes, by those of a scene file. A scene is named by
/// its file name, in any letter case, and must be in the build's scene list, "Settings/Scenes".
class SceneLoader {
public:
    /// The resource paths of the build's scenes. The first is the boot scene.
    static std::vector<std::string> ScenePaths();

    /// Empty when none is loaded.
    static std::string CurrentName();

    /// Throws `ArgumentError` for an unknown name and `FormatError` for a damaged file, and then changes nothing.
    static void Load(const std::string& name);
    static void LoadBootScene();

    /// Null for an unknown name. A damaged file is logged, and the operation is done without a change.
    static std::shared_ptr<SceneOperation> LoadAsync(const std::string& name);

    /// Null when that scene is not the loaded one.
    static std::shared_ptr<SceneOperation> UnloadAsync(const std::string& name);
};

} // namespace Veltra
