/*
 * Follows single windows from the request to open them until they are destroyed, including loads
 * that are slow, fail or are cancelled. Tests steer the fake providers: a pending CompletionSource
 * keeps a load open while the test acts, and held animations can be ended late. The trace then
 * shows which hooks ran and in which order, and the manager is asked whether the window's name is
 * free again.
 */
#include "WindowFixture.h"

#include "Core/Window/Setting/WindowSetting.h"
#include "Core/Window/WindowMgrExtensions.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Veltra::Core {
namespace {

using WindowOpening = WindowTest;
using Load = Task<Ref<SceneObject>>;

TEST_F(WindowOpening, HooksAndCallbacksComeInOrder)
{
    const auto parameter = WindowParameter::WithData(7);
    parameter->OnOpen = [] { Trace += "opened "; };
    parameter->OnClosed = [] { Trace += "closed "; };
    parameter->CloseSoundName = "bye";
    const auto a = open<A>(parameter);
    // Opened precedes Awake here because it follows the end of the opening animation, which the
    // fake ends at once.
    EXPECT_EQ(takeTrace(), "A.Load A.Opened A.Awake opened A.Show A.Present ");
    EXPECT_EQ(a->GetData<int>(), 7);
    EXPECT_THROW(a->GetData<std::string>(), InvalidCastError);

    mgr.HideWindow<A>();
    EXPECT_EQ(mgr.GetWindow<A>(), nullptr);
    // A hidden window is kept: opening it again shows the same object without a new load or
    // OnOpen, and opening a visible one just refreshes it.
    EXPECT_EQ(open<A>(parameter), a);
    open<A>(parameter);
    EXPECT_EQ(takeTrace(), "A.Hide A.Show A.Represent A.Refresh ");

    const auto destroyed = a->WaitForDestroy();
    mgr.CloseWindow<A>({nullptr, {{"why", 3}}}, [] { Trace += "done"; });
    EXPECT_EQ(takeTrace(), "A.Hide closed A.Destroy done");
    EXPECT_EQ(destroyed.Result().GetKey<int>("why"), 3);
    EXPECT_EQ(a->WaitForDestroy().Result().SourceWindow, a);
    EXPECT_EQ(providers->Sounds, (std::vector<std::string>{"Sfx_window_open", "bye"}));
}

TEST_F(WindowOpening, ASlowLoadShowsTheIndicatorAndServesBothOpens)
{
    const CompletionSource<Ref<SceneObject>> load;
    providers->Load = [&] { return load.GetTask(); };
    const auto first = mgr.OpenWindow<A>();
    const auto second = mgr.OpenWindow<A>();
    const auto group = indicator->Owner()->GetComponent<CanvasGroup>();
    RunFor(0.25f);
    // Input is already blocked while the indicator is still invisible; it fades in later during
    // the wait.
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_EQ(group->Alpha(), 0);
    RunFor(0.3f);
    EXPECT_EQ(group->Alpha(), 1);

    load.TrySetResult(FakeProviders::MakeRoot());
    EXPECT_EQ(Await(second), first.Result());
    EXPECT_EQ(providers->LoadCount, 1);
    EXPECT_TRUE(Trace.ends_with("A.Present A.Refresh "));
    RunFor(0.2f);
    EXPECT_FALSE(indicator->Owner()->IsActive());
}

TEST_F(WindowOpening, AFailingLoadIsRetriedAndThenGivenUp)
{
    const CompletionSource<Ref<SceneObject>> firstAttempt;
    // LoadCount has already been raised for the attempt being made, so 1 means the first. Later
    // attempts yield null, which counts as a failure too, yet the error reported in the end is the
    // first one, "disk".
    providers->Load = [&] { return providers->LoadCount == 1 ? firstAttempt.GetTask() : Load::Completed(nullptr); };
    mgr.SetOnWindowLoadRetry([](auto& name, int attempt, auto) { Trace += Format("{0}{1} ", name, attempt); })
        .SetOnWindowLoadFailed([](auto&, auto error) { Trace += ErrorMessage(error); });
    const auto opening = mgr.OpenWindow<A>();
    const auto waiting = mgr.OpenWindow<A>();
    firstAttempt.TrySetError(std::make_exception_ptr(IoError("disk")));

    EXPECT_EQ(opening.Result(), nullptr);
    EXPECT_EQ(Await(waiting), nullptr);
    EXPECT_EQ(takeTrace(), "A1 A2 disk");
    EXPECT_FALSE(mgr.IsWindowExistsOrLoading<A>());

    // With a prompt that answers no, the open gives up after announcing one retry.
    mgr.SetOnWindowPromptRetry([](auto, auto) { return Task<bool>::Completed(false); });
    open<A>();
    EXPECT_EQ(takeTrace(), "A1 LoadWindow returned null for A");
}

TEST_F(WindowOpening, ACancelledLoadLeavesNothingAndSparesTheNextOpen)
{
    const CompletionSource<Ref<SceneObject>> loads[2];
    providers->Load = [&] { return loads[providers->LoadCount - 1].GetTask(); };
    const auto cancelled = mgr.OpenWindow<A>();
    // Closing during the load cancels the open, and the close callback is not run.
    mgr.CloseWindow<A>({}, [] { FAIL(); });
    const auto again = mgr.OpenWindow<A>();
    EXPECT_EQ(Await(cancelled), nullptr);

    const auto late = FakeProviders::MakeRoot();
    // The cancelled load still delivers its root. It must be destroyed, not taken for the second
    // open, which is still loading.
    loads[0].TrySetResult(late);
    Step();
    EXPECT_FALSE(late);
    EXPECT_TRUE(mgr.IsWindowLoading<A>());

    loads[1].TrySetResult(FakeProviders::MakeRoot());
    EXPECT_TRUE(again.Result()->Visible());
}

TEST_F(WindowOpening, ATemplateWithoutBindingFailsTheOpenAndFreesTheName)
{
    const auto bare = SceneObject::Create("bare");
    providers->Load = [&] { return Load::Completed(bare); };
    EXPECT_THROW(open<A>(), InvalidOperationError);
    RunFor(0.2f);
    EXPECT_FALSE(bare);
    EXPECT_FALSE(mgr.IsWindowExistsOrLoading<A>());
    EXPECT_FALSE(indicator->Owner()->IsActive());
}

TEST_F(WindowOpening, AWindowIsShownAfterAFailedOnLoadButNotAfterAClose)
{
    Hooks["A.Load"] = [] { throw IoError("no table"); };
    EXPECT_TRUE(open<A>()->Visible());
    // A failing OnLoad skips Opened and Awake, but the window is still shown and presented.
    EXPECT_EQ(takeTrace(), "A.Load A.Show A.Present ");
    mgr.CloseWindow<A>();

    // A close from inside one of these early hooks must stop the rest of the open, so that neither
    // the window nor the mask is left up.
    for (const char* hook : {"B.Load", "B.Opened", "B.Awake"}) {
        Hooks[hook] = [&] { mgr.CloseWindow<B>(); };
        EXPECT_EQ(open<B>(), nullptr) << hook;
        EXPECT_TRUE(takeTrace().ends_with("B.Hide B.Destroy ")) << hook;
        EXPECT_FALSE(mask->IsShowing()) << hook;
    }
}

TEST_F(WindowOpening, AnAnimationThatEndsAfterTheCloseChangesNothing)
{
    providers->HoldsAnimations = true;
    const auto parameter = std::make_shared<WindowParameter>();
    parameter->UseHideAnim = true;
    const auto a = open<A>(parameter);
    mgr.HideWindow<A>();
    // The first hide still waits for its animation, so this one is logged and its callback
    // dropped. Ending the held animations after the close must not resume the open or the hide.
    mgr.HideWindow<A>([] { FAIL(); });
    EXPECT_EQ(Logged("窗口已经隐藏了"), 1);
    mgr.CloseWindow<A>();
    takeTrace();

    providers->EndAnimations();
    EXPECT_EQ(takeTrace(), "");
    EXPECT_EQ(a->State(), WindowState::Closed);
}

TEST_F(WindowOpening, APreloadedWindowWaitsOutsideTheStack)
{
    open<B>();
    Await(mgr.PreLoadWindow<A>());
    EXPECT_EQ(mgr.GetWindowInAll<A>(), nullptr);
    takeTrace();
    // A comes from the preload, C is not open and is passed over, and B is closed once A is shown.
    // The two loads counted are B's and the preload.
    Await(WindowMgrExtensions::OpenWindowThenClose<A, C, B>(mgr, nullptr, {}, [] { Trace += "done"; }));
    EXPECT_EQ(takeTrace(), "A.Show B.Covered(A) A.Represent(B) B.Hide B.Destroy done");
    EXPECT_EQ(providers->LoadCount, 2);
}

TEST_F(WindowOpening, TheGamesLatestAddressesWin)
{
    WindowSetting& setting = WindowSetting::Required();
    setting.RegisterABWindowData(R"({"_entries": [{"winName": "B", "address": "old"}]})");
    // A new registration replaces the earlier one as a whole, so B falls back to its own name. Of
    // two entries for the same window the last one counts, and data that fails to register leaves
    // the addresses as they were.
    setting.RegisterABWindowData(
        R"({"_entries": [{"winName": "A", "address": "x"}, {"winName": "A", "address": "y"}]})");
    for (const char* bad : {"", "{", R"({"_entries": [{"address": "z"}]})"})
        setting.RegisterABWindowData(bad);

    EXPECT_EQ(Logged("热更注册失败"), 3);
    EXPECT_EQ(open<A>()->LoadAddress(), "y");
    EXPECT_EQ(open<B>()->LoadAddress(), "B");
}

TEST_F(WindowOpening, AThousandRoundsLeaveNothingBehind)
{
    const auto round = [&] {
        // Holding the window weakly leaves no owner in the test, so expired() shows whether the
        // manager let go of it.
        const std::weak_ptr<A> a = open<A>();
        a.lock()->WaitForDestroy().Forget();
        mgr.CloseAllWindow();
        Step();
        return a.expired();
    };
    const auto counts = [&] {
        RunFor(1);
        return std::tuple(Object::LiveCount(), Tweens::ActiveCount(), Detail::TaskState::FrameCount());
    };
    // A first round puts one-time allocations into the baseline. The second that counts() runs
    // lets tweens and delayed destruction finish before anything is counted.
    round();
    const auto before = counts();
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(round());
    EXPECT_EQ(counts(), before);
}

} // namespace
} // namespace Veltra::Core
