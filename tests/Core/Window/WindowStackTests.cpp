/*
 * Checks how open windows share the screen: their sorting orders, the one mask, who is on top and
 * who gets hidden. Opening or closing a window makes the manager reorder the others and call their
 * hooks, and some tests change the stack again from inside those hooks. The window types below
 * differ just in their declared options. Expected orders are sums of a window's base and the
 * offsets in the fixture's template.
 */
#include "WindowFixture.h"

#include "Core/Window/LayerUtil.h"
#include "Core/Window/WindowChildSorting.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Raycaster.h"
#include "Engine/Ui/Toggle.h"
#include "Support/Pointer.h"

namespace Veltra::Core {
namespace {

using WindowStack = WindowTest;

struct Full : TracedWindow {
    static WindowOptionsAttribute DeclareOptions() { return {.IsFullScreen = true}; }
};
struct Shy : TracedWindow {
    static WindowOptionsAttribute DeclareOptions() { return {.KeepVisibleWhenCovered = false}; }
};
// Inherits the options of Shy but is a window of its own to the manager.
struct ShyToo : Shy {};
struct Home : TracedWindow {
    static WindowOptionsAttribute DeclareOptions() { return {.IsAlwaysBase = true, .SortingOrderThickness = 5}; }
};
struct Toast : TracedWindow {
    static WindowOptionsAttribute DeclareOptions() { return {.IsTransparentWindow = true, .IsSkipSortingOrder = true}; }
};
struct Urgent : TracedWindow {
    static WindowOptionsAttribute DeclareOptions() { return {.SortingLayerName = "Top"}; }
};
struct OwnMask : TracedWindow {
    static WindowOptionsAttribute DeclareOptions() { return {.IsUseGlobalMask = false}; }
};

// Reads Glow's renderer and Badge's canvas through their common base. The child must exist under
// UIContent, as nothing is checked on the way.
Ref<Drawable> drawableAt(const WindowBase& window, const char* name)
{
    return window.GetSceneObject()->Find("UIContent")->Find(name)->GetComponent<Drawable>();
}

TEST_F(WindowStack, OrdersFollowTheStackAndTheMaskTheTopWindow)
{
    const auto a = open<A>();
    const auto toast = open<Toast>();
    const auto b = open<B>();
    const auto home = open<Home>();
    const auto maskCanvas = mask->Owner()->GetComponent<Canvas>();
    // Home goes to the bottom though opened last. It takes 10 and is 5 thick, so A starts at 15
    // and B, 10 further, at 25. The mask sits one below B, and Toast takes no place in the count.
    EXPECT_EQ(home->SortingOrderBase(), 10);
    EXPECT_EQ(a->GetCanvas()->SortingOrder(), 15);
    EXPECT_EQ(toast->SortingOrderBase(), 0);
    EXPECT_EQ(drawableAt(*b, "Glow")->SortingOrder(), 28);
    EXPECT_EQ(drawableAt(*b, "Badge")->SortingOrder(), 30);
    EXPECT_EQ(maskCanvas->SortingOrder(), 24);

    const auto urgent = open<Urgent>();
    open<C>();
    // Urgent stays on top of the later C because of its sorting layer.
    EXPECT_EQ(mgr.CurrentTopWindow(), urgent);
    EXPECT_EQ(maskCanvas->SortingLayerName(), "Top");
    takeTrace();
    urgent->CloseWindow();
    EXPECT_EQ(takeTrace(), "Urgent.Hide C.Represent(Urgent) Urgent.Destroy ");

    // B and C are closed; Toast is neither counted nor closed.
    EXPECT_EQ(mgr.CloseWindowsAbove<A>(), 2);
    EXPECT_TRUE(toast->Visible());
    mgr.CloseAllWindow({"Toast"});
    EXPECT_TRUE(toast->Visible());
    EXPECT_FALSE(mask->IsShowing());
}

TEST_F(WindowStack, ClicksReachTheTopWindowsMaskOnceItHasOpened)
{
    open<A>();
    providers->HoldsAnimations = true;
    open<B>();
    RunFor(0.3f);
    takeTrace();
    // The panel covers 50 to 150, so (10, 10) hits the mask. That tap has no effect while the
    // opening animation runs, and (100, 100) hits the panel.
    Pointer::Tap({10, 10});
    providers->EndAnimations();
    Pointer::Tap({100, 100});
    EXPECT_EQ(takeTrace(), "B.Opened ");
    Pointer::Tap({10, 10});
    EXPECT_EQ(takeTrace(), "B.Mask ");

    providers->HoldsAnimations = false;
    open<OwnMask>();
    RunFor(0.3f);
    takeTrace();
    Pointer::Tap({10, 10});
    EXPECT_EQ(takeTrace(), "OwnMask.Mask ");
}

TEST_F(WindowStack, AFullScreenWindowHidesThoseThatAskForIt)
{
    const auto a = open<A>();
    const auto hiddenByRequest = open<Shy>();
    const auto shy = open<ShyToo>();
    // Hidden on request, so closing Full must not bring it back, unlike ShyToo, which Full itself
    // hides.
    mgr.HideWindow<Shy>();
    open<Full>();
    EXPECT_TRUE(a->Visible());
    EXPECT_FALSE(shy->Visible());

    mgr.CloseWindow<Full>();
    EXPECT_TRUE(shy->Visible());
    EXPECT_FALSE(hiddenByRequest->Visible());
}

TEST_F(WindowStack, HooksMayChangeTheStackDuringThePasses)
{
    const auto shy = open<Shy>();
    open<ShyToo>();
    // Closes Full while its opening is still hiding the windows below; they must end up visible
    // again.
    Hooks["ShyToo.Hide"] = [&] { mgr.CloseWindow<Full>(); };
    open<Full>();
    EXPECT_TRUE(shy->Visible());
    EXPECT_EQ(mgr.CurrentTopWindow(), mgr.GetWindow<ShyToo>());

    Hooks["ShyToo.Covered"] = [&] { mgr.OpenWindow<B>().Forget(); };
    open<A>();
    EXPECT_EQ(mgr.CurrentTopWindow()->Name(), "B");
    // Shy, ShyToo, A and B stand at 10, 20, 30 and 40, with the mask one below B.
    EXPECT_EQ(mask->Owner()->GetComponent<Canvas>()->SortingOrder(), 39);

    // CloseAllWindow() must cope with windows that vanish and one that is added while it runs. C
    // ends up at 10, the lowest place, so the others are gone.
    Hooks["B.Destroy"] = [&] {
        mgr.CloseWindow<A>();
        mgr.CloseWindow<Shy>();
        mgr.OpenWindow<C>().Forget();
    };
    mgr.CloseAllWindow();
    EXPECT_FALSE(mgr.IsWindowExistsOrLoading<ShyToo>());
    EXPECT_EQ(mgr.GetWindow<C>()->SortingOrderBase(), 10);
}

TEST_F(WindowStack, ALiftedObjectIsPutBackAsItWas)
{
    const auto a = open<A>();
    const auto content = a->GetSceneObject()->Find("UIContent");
    const auto badgeRaycaster = content->Find("Badge")->GetComponent<Raycaster>();
    LayerUtil::ChangeObjLayer(content, "Top", 400, true);
    // Lifting twice does not add up: Glow stands at 500 + 3, and the reordering caused by Home
    // leaves it there.
    LayerUtil::ChangeObjLayer(content, "Top", 500, true);
    open<Home>();
    EXPECT_EQ(drawableAt(*a, "Glow")->SortingOrder(), 503);
    EXPECT_EQ(drawableAt(*a, "Glow")->SortingLayerName(), "Top");
    EXPECT_FALSE(badgeRaycaster->IsEnabled());

    LayerUtil::ResetObjLayer(content);
    Step();
    EXPECT_FALSE(content->GetComponent<Canvas>());
    EXPECT_TRUE(badgeRaycaster->IsEnabled());
    // Home has moved A from 10 to 15 since the lift, so the restored order is 15 + 3 and not the
    // earlier 13.
    EXPECT_EQ(drawableAt(*a, "Glow")->SortingOrder(), 18);
    EXPECT_EQ(drawableAt(*a, "Glow")->SortingLayerName(), "UI");
}

TEST_F(WindowStack, AnEffectMovedUnderAWindowIsSortedWithIt)
{
    const auto a = open<A>();
    const auto effect = SceneObject::Create("effect");
    const auto renderer = effect->AddComponent<SpriteRenderer>();
    effect->AddComponent<WindowChildRendererCustomizer>()->SortingOrder = 7;
    effect->AddComponent<WindowChildSortingOrderAutoUpdate>();
    // Moved in after its components were added, so the change of parent has to trigger the
    // sorting, to 10 + 7.
    effect->SetParent(a->GetSceneObject());
    Step();
    EXPECT_EQ(renderer->SortingOrder(), 17);
}

TEST_F(WindowStack, AToggleHasOneListenerUntilTheWindowGoes)
{
    const auto a = open<A>();
    // The toggle is not a child of the window and outlives it, so its second change can show that
    // the listener is gone.
    const auto toggle = SceneObject::Create("toggle")->AddComponent<Toggle>();
    a->AddToggleClickListener(toggle, [](bool, auto) { FAIL(); });
    int changes = 0;
    a->AddToggleClickListener(toggle, [&](bool, auto) { ++changes; });
    toggle->SetIsOn(true);
    a->CloseWindow();
    toggle->SetIsOn(false);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace Veltra::Core
