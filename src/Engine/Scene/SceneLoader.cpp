/*
 * Swaps scenes in two steps: read fetches the asset, which may throw, and only then does activate
 * destroy the old roots and attach a copy of the new ones. Load does both at once. LoadAsync
 * spreads them over frames in a coroutine that shares a SceneOperation with the caller: progress
 * goes out through it, and permission to activate comes in.
 */
#include "Engine/Scene/SceneLoader.h"

#include "Engine/Async/Wait.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/Resources.h"
#include "Engine/Host/Application.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"

namespace Veltra {
namespace {

RunState<std::string> currentName;

/// Empty when the build has no such scene.
std::string pathOf(const std::string& name)
{
    for (const std::string& path : SceneLoader::ScenePaths())
        if (Strings::EqualsIgnoreCase(Files::NameOf(path), name))
            return path;
    return {};
}

std::shared_ptr<SceneAsset> read(const std::string& name)
{
    Application::RunStartupHooks();
    auto scene = Resources::Load<SceneAsset>(pathOf(name));
    if (!scene)
        throw ArgumentError("The build has no scene \"" + name + "\".");
    return scene;
}

void unloadCurrent()
{
    // Roots returns a copy, so the loop survives the removals. The first check skips a root that
    // an earlier one's callbacks have destroyed.
    for (const Ref<SceneObject>& root : Scene::Roots())
        if (root && !root->IsKeptAcrossScenes())
            root->DestroyNow();
    currentName->clear();
}

void activate(const SceneAsset& scene)
{
    unloadCurrent();
    *currentName = scene.Name();
    // The name is set by now, so callbacks that wake here read the new one. Only the children of
    // the copied root enter the scene, not that root itself.
    scene.Root()->CopyDetached()->AttachChildren();
}

Task<> load(std::string name, std::shared_ptr<SceneOperation> operation)
{
    // Gives the caller a frame to clear AllowActivation before anything is read.
    co_await NextFrame();
    try {
        const auto scene = read(name);
        operation->Progress = SceneOperation::ReadyProgress;
        do {
            co_await NextFrame();
            // A count of 1 means that only this coroutine still holds the operation, so nobody is
            // left to allow the activation.
            if (!operation->AllowActivation && operation.use_count() == 1)
                co_return;
        } while (!operation->AllowActivation);
        activate(*scene);
    } catch (const Error&) {
        // A failed load still goes on to mark the operation done, so that a caller waiting for
        // IsDone does not wait forever.
        Log::Exception();
    }
    *operation = {.Progress = 1, .IsDone = true};
}

Task<> unload(std::string name, std::shared_ptr<SceneOperation> operation)
{
    co_await NextFrame();
    // Another scene may have been loaded during the wait; that one stays.
    if (*currentName == name)
        unloadCurrent();
    *operation = {.Progress = 1, .IsDone = true};
}

} // namespace

std::vector<std::string> SceneLoader::ScenePaths()
{
    const auto list = Resources::Load<TextAsset>("Settings/Scenes");
    return list ? Json::Read<std::vector<std::string>>(list->Text()) : std::vector<std::string>();
}

std::string SceneLoader::CurrentName()
{
    return *currentName;
}

void SceneLoader::Load(const std::string& name)
{
    activate(*read(name));
}

void SceneLoader::LoadBootScene()
{
    const std::vector<std::string> paths = ScenePaths();
    Load(paths.empty() ? "Boot" : std::string(Files::NameOf(paths.front())));
}

std::shared_ptr<SceneOperation> SceneLoader::LoadAsync(const std::string& name)
{
    if (pathOf(name).empty())
        return nullptr;
    const auto operation = std::make_shared<SceneOperation>();
    load(name, operation).Forget();
    return operation;
}

std::shared_ptr<SceneOperation> SceneLoader::UnloadAsync(const std::string& name)
{
    if (currentName->empty() || !Strings::EqualsIgnoreCase(*currentName, name))
        return nullptr;
    const auto operation = std::make_shared<SceneOperation>();
    unload(*currentName, operation).Forget();
    return operation;
}

} // namespace Veltra
