/*
 * Builds the window stage in code and connects the window manager to it. One object serves as the
 * manager's provider of animations, windows and sounds, and the sounds it is asked for end up in a
 * list that tests can read. Tests then reach objects by path, and a path that leads nowhere fails
 * with its name.
 */
#include "Support/WindowSceneTest.h"

#include "Core/Animation/AnimationExtensions.h"
#include "Core/Asset/AssetLink.h"
#include "Core/Touch/TouchTransition.h"
#include "Core/Window/Setting/WindowSetting.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/Text/Label.h"
#include "Support/Pointer.h"

namespace Veltra::Core {
namespace {

struct Providers : IWindowAnimProvider, IWindowLoaderProvider, IWindowSoundProvider {
    Action<const std::string&> OnSound;

    // Without the clip the callback runs at once, so whoever waits for the end of the animation
    // still goes on.
    static void play(const Ref<SceneObject>& root, const std::string& clip, const Action<>& onComplete)
    {
        if (AnimationExtensions::HasAnimClip(root, clip))
            AnimationExtensions::PlayAnim(root, clip, false, onComplete);
        else
            onComplete.CallIfSet();
    }

    void PlayAnimAwake(Ref<SceneObject> root, Action<> onComplete) override { play(root, "anim_ui_in", onComplete); }
    void PlayAnimClose(Ref<SceneObject> root, Action<> onComplete) override { play(root, "anim_ui_out", onComplete); }
    void PlayAnimIdle(Ref<SceneObject> root) override { play(root, "anim_ui_init", nullptr); }
    // Showing and hiding have no clip here and complete immediately.
    void PlayAnimShow(Ref<SceneObject>, Action<> onComplete) override { onComplete(); }
    void PlayAnimHide(Ref<SceneObject>, Action<> onComplete) override { onComplete(); }
    void PlaySound(const std::string& name) override { OnSound(name); }
    void ReleaseWindow(const std::string&) override {}

    // The arguments are taken by value, since the coroutine still needs them after it has been
    // suspended. An address that the window setting knows is loaded from the resources without any
    // waiting.
    Task<Ref<SceneObject>> LoadWindow(std::string address, Ref<SceneObject> parent) override
    {
        if (const auto path = WindowSetting::Required().GetAddressFromResource(address))
            co_return Resources::Load<Template>("UI/" + *path)->Instantiate(parent);
        co_return co_await AssetLink::InstantiateAsync(address, parent);
    }
};

// The outermost object is just a container: the constructor makes each of its children a separate
// object of the scene.
constexpr const char* Stage = R"({"children": [
    {"name": "UICamera", "components": {"Camera": {}}},
    {"name": "UIRoot", "layer": 1,
     "components": {"Canvas": {}, "CanvasScaler": {"m_ReferenceResolution": [1080, 1920]}, "Raycaster": {}},
     "children": [
        {"name": "Background", "size": [1080, 2360], "components": {"Image": {"m_Sprite": "Art/Background"}}},
        {"name": "UI", "margins": [0, 0, 0, 0]},
        {"name": "WindowMask", "from": "UI/WindowMask"},
        {"name": "WindowLoading", "from": "UI/WindowLoading"}]}]})";

} // namespace

WindowSceneTest::WindowSceneTest()
{
    AddResource("WindowStage.template.json", Stage);
    // Each copy is given its original's name, so that it is found under the path written in the
    // stage.
    for (const Ref<SceneObject>& root : Resources::Load<Template>("WindowStage")->Root()->Children())
        Instantiate(root)->SetName(root->Name());

    const auto providers = std::make_shared<Providers>();
    // Window sounds and click sounds share this one callback, so the list keeps their common
    // order. Requests with an empty name are left out.
    providers->OnSound = TouchTransition::OnPlayClickSound() = [this](const std::string& name) {
        if (!name.empty())
            Sounds.push_back(name);
    };
    // The providers are handed over before `Init`, and the stage already stands by then.
    WindowMgr::I().WithProvider(providers, providers, providers).Init();
    Step();
}

Ref<SceneObject> WindowSceneTest::Find(const std::string& path)
{
    const Ref<SceneObject> object = Scene::Find(path);
    // Throwing here makes a test fail with the path in the message instead of on an empty
    // reference.
    if (!object)
        throw InvalidOperationError("No active object \"" + path + "\".");
    return object;
}

std::string WindowSceneTest::TextOf(const std::string& path)
{
    return Find(path)->GetComponent<Label>()->Text();
}

void WindowSceneTest::Tap(const std::string& path)
{
    Pointer::Tap(Find(path));
}

} // namespace Veltra::Core
