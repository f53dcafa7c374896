/*
 * Sets up the window manager on a small screen with fake loads, animations and sounds, and records
 * what the windows go through. A test opens windows through the manager, which calls the fakes and
 * the windows' hooks. The hooks append to one shared trace and then run the action, if any, that
 * the test has filed for them. Trace and actions are static because windows hold no reference to
 * the test, and both are cleared before each one.
 */
#pragma once

#include "Core/Window/WindowLoading.h"
#include "Core/Window/WindowMask.h"
#include "Core/Window/WindowMgr.h"
#include "Engine/Content/Resources.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/Image.h"
#include "Support/EngineTest.h"
#include "Support/TestCanvas.h"

#include <map>

namespace Veltra::Core {

/// Providers whose loads and animations end at once, unless a test holds them back.
struct FakeProviders : IWindowAnimProvider, IWindowLoaderProvider, IWindowSoundProvider {
    bool HoldsAnimations = false;
    std::vector<Action<>> Animations;
    /// Takes the place of the load when set.
    Delegate<Task<Ref<SceneObject>>()> Load;
    int LoadCount = 0;
    std::vector<std::string> Sounds;

    static Ref<SceneObject> MakeRoot() { return Resources::Load<Template>("Window")->Instantiate(); }

    void EndAnimations()
    {
        // The list is emptied before the callbacks run, so an animation that one of them starts is
        // kept for the next call and does not disturb this loop.
        for (const Action<>& onComplete : std::exchange(Animations, {}))
            onComplete();
    }

    void play(Action<> onComplete) { HoldsAnimations ? Animations.push_back(onComplete) : onComplete(); }
    void PlayAnimHide(Ref<SceneObject>, Action<> onComplete) override { play(onComplete); }
    void PlayAnimClose(Ref<SceneObject>, Action<> onComplete) override { play(onComplete); }
    void PlayAnimAwake(Ref<SceneObject>, Action<> onComplete) override { play(onComplete); }
    void PlayAnimShow(Ref<SceneObject>, Action<> onComplete) override { play(onComplete); }
    void PlayAnimIdle(Ref<SceneObject>) override {}
    void ReleaseWindow(const std::string&) override {}
    void PlaySound(const std::string& name) override { Sounds.push_back(name); }

    Task<Ref<SceneObject>> LoadWindow(std::string, Ref<SceneObject>) override
    {
        // Counted before Load runs, so a test's Load can tell attempts apart: it reads 1 during
        // the first.
        ++LoadCount;
        return Load ? Load() : Task<Ref<SceneObject>>::Completed(MakeRoot());
    }
};

/// A 200 by 200 screen with the mask and the indicator. Every window is a 100 by 100 panel in its middle.
class WindowTest : public EngineTest {
public:
    /// What the windows' hooks have been through, as "A.Awake A.Show ".
    static inline std::string Trace;
    /// Each runs once, inside the hook that it is filed under: "A.Show".
    static inline std::map<std::string, Action<>> Hooks;

protected:
    WindowTest()
    {
        Trace.clear();
        Hooks.clear();
        // The orders 3 and 5 are offsets from the window's base order: in a window at 25, Glow is
        // drawn at 28 and Badge at 30. Opening a root without WindowBindComponent throws.
        AddResource("Window.template.json", R"({"components": {"WindowBindComponent": {}}, "children": [
            {"name": "UIMask", "margins": [0, 0, 0, 0], "components": {"Image": {}, "CanvasGroup": {}}},
            {"name": "UIContent", "size": [100, 100], "components": {"Image": {}}, "children": [
                {"name": "Glow", "components": {"SpriteRenderer": {"m_SortingOrder": 3}}},
                {"name": "Badge", "components": {"Canvas": {"m_SortingOrder": 5, "m_OverrideSorting": true}}}]}]})");

        SceneObject::Create("UICamera")->AddComponent<Camera>();
        const auto root = MakeCanvas();
        root->SetName("UIRoot");
        AddRect(root, {0, 0, 200, 200}, "UI");
        mask = AddImage(root, {0, 0, 200, 200})->Owner()->AddComponent<WindowMask>();
        indicator = AddImage(root, {0, 0, 200, 200})->Owner()->AddComponent<WindowLoading>();
        // One object serves as all three providers. Member initializers run before this body, so
        // `mgr` and `providers` are ready despite being declared further down.
        mgr.WithProvider(providers, providers, providers).Init();
    }

    // Actions may capture locals of the test, which are gone by now. Clearing them here keeps
    // windows that end during the base class's teardown from calling them.
    ~WindowTest() override { Hooks.clear(); }

    static std::string takeTrace() { return std::exchange(Trace, ""); }

    // Throws what the open failed with, and returns null for an open that was closed on the way or
    // whose load was given up.
    template <class T>
    std::shared_ptr<T> open(std::shared_ptr<WindowParameter> parameter = nullptr)
    {
        return Await(mgr.OpenWindow<T>(std::move(parameter)));
    }

    WindowMgr& mgr = WindowMgr::I();
    const std::shared_ptr<FakeProviders> providers = std::make_shared<FakeProviders>();
    Ref<WindowMask> mask;
    Ref<WindowLoading> indicator;
};

class TracedWindow : public WindowBase {
public:
    using WindowBase::GetData;

protected:
    void note(const std::string& hook, const WindowContext& ctx = {})
    {
        const std::string event = Name() + "." + hook;
        WindowTest::Trace += event + (ctx.SourceWindow ? "(" + ctx.SourceWindow->Name() + ") " : " ");
        // Taken out of the map before the call, so it runs once even if it sets off the same hook
        // again, and it may file new actions itself. What it throws passes on to the hook; in
        // OnLoad() it ends up in the returned task.
        if (const auto once = WindowTest::Hooks.extract(event))
            once.mapped()();
    }

    Task<> OnLoad() override
    {
        note("Load");
        co_return;
    }

    void OnAwake() override { note("Awake"); }
    void OnOpened() override { note("Opened"); }
    void OnShow() override { note("Show"); }
    void OnHide() override { note("Hide"); }
    void OnRefresh() override { note("Refresh"); }
    void OnDestroy() override { note("Destroy"); }
    void OnMaskClick() override { note("Mask"); }
    void OnPresent(const WindowContext& ctx) override { note("Present", ctx); }
    void OnRepresent(const WindowContext& ctx) override { note("Represent", ctx); }
    void OnCovered(const WindowContext& ctx) override { note("Covered", ctx); }
};

// Separate types, because the manager finds windows by type and the trace tells them apart by
// name.
struct A : TracedWindow {};
struct B : TracedWindow {};
struct C : TracedWindow {};

} // namespace Veltra::Core
