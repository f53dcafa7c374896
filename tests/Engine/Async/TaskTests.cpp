/*
 * Exercises coroutine tasks, delays, cancellation, object-bound routines and work on other
 * threads. Time moves only when a test steps frames, sixty to the second, so the frame at which
 * something finishes can be checked exactly. Several tests watch lifetimes instead: reference
 * counts, live objects and coroutine frames show whether an abandoned wait lets go of what it
 * held. Restart ends whatever is still pending.
 */
#include "Engine/Async/Threads.h"
#include "Engine/Async/Wait.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/EngineTest.h"

#include <thread>

namespace Veltra {
namespace {

using Tasks = EngineTest;
using TaskThreads = EngineTest;

Task<int> plusOne(Task<int> other)
{
    co_return co_await other + 1;
}

Task<> failAfter(Task<> first)
{
    co_await first;
    throw InvalidOperationError("boom");
}

// The coroutine keeps its own copy of the pointer, so the use count tells whether it still exists.
// The number changes only if the wait really ends.
Task<> hold(std::shared_ptr<int> held, Task<> until)
{
    co_await until;
    ++*held;
}

TEST_F(Tasks, EveryWaiterGetsTheFirstAnswer)
{
    const CompletionSource<int> source;
    const Task<int> a = plusOne(source.GetTask());
    const Task<int> b = plusOne(a);
    const Task<int> c = plusOne(source.GetTask());
    EXPECT_FALSE(b.IsDone());

    // The first completion wins and later attempts just return false. The waiters run inside this
    // call, so results are there without a step: 1 + 1 + 1 = 3 along the chain through a and b.
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(7));
    EXPECT_FALSE(source.TrySetCancelled());

    EXPECT_EQ(b.Result(), 3);
    EXPECT_EQ(c.Result(), 2);
    EXPECT_EQ(plusOne(a).Result(), 3);
}

TEST_F(Tasks, ALongChainDoesNotGrowTheStack)
{
    const CompletionSource<int> source;
    Task<int> last = source.GetTask();
    // Completing the source wakes 100,000 tasks in turn. If each resumed the next by a nested
    // call, the stack would overflow.
    for (int i = 0; i < 100'000; ++i)
        last = plusOne(last);
    source.TrySetResult(0);
    EXPECT_EQ(last.Result(), 100'000);
}

TEST_F(Tasks, ForgottenFailuresAreLoggedButCancellationsAreNot)
{
    const CancellationSource cancel;
    // The first task fails on the next frame and must be logged once. The second is cancelled
    // before its delay ends, which counts as a normal end and leaves no line.
    failAfter(NextFrame()).Forget();
    failAfter(Delay(5, Clock::Scaled, cancel.Token())).Forget();
    cancel.Cancel();
    Step();
    EXPECT_EQ(TakeLogged("InvalidOperationError: boom"), 1);
    EXPECT_EQ(LogText(), "");
}

TEST_F(Tasks, DelaysFollowTheirClock)
{
    // At half speed a scaled second takes 120 frames, while a real one still takes 60. The checks
    // sit one frame before and right at each limit.
    Time::SetScale(0.5f);
    const Task<> scaled = Delay(1);
    const Task<> real = Delay(1, Clock::Real);
    const Task<> both = WhenAll(scaled, real);
    Step(59);
    EXPECT_FALSE(real.IsDone());
    Step();
    EXPECT_TRUE(real.IsDone());
    Step(59);
    EXPECT_FALSE(both.IsDone());
    Step();
    EXPECT_TRUE(both.IsSucceeded());
}

TEST_F(Tasks, WhenAllAndWithCancellationEndEarly)
{
    const CancellationSource cancel;
    // The failure on the next frame must end the whole wait without the nine-second delay. The
    // frame count of 1 proves it.
    const Task<> all = WhenAll(Delay(9), failAfter(NextFrame()));
    const Task<> cut = WithCancellation(Delay(9), cancel.Token());
    cancel.Cancel();
    EXPECT_TRUE(cut.IsCancelled());
    EXPECT_THROW(Await(all), InvalidOperationError);
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(Tasks, AWaitThatCannotEndLetsGoOfItsLocals)
{
    const auto held = std::make_shared<int>(0);
    // The source is a temporary and is gone after this statement, so nothing can complete the
    // inner wait and both coroutines are released. The delay below can still end, so it keeps its
    // copy until Restart.
    hold(held, hold(held, CompletionSource<>().GetTask())).Forget();
    hold(held, Delay(100)).Forget();
    Step();
    EXPECT_EQ(held.use_count(), 2);
    Restart();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(*held, 0);
}

struct Worker : Component {
    // Too long for a string's inline buffer, so the text has its own heap memory that must still
    // be there when a destroyed object is read.
    std::string Note = "still here, and long enough for the heap";
    int Steps = 0;

    Task<std::string> ReadLater()
    {
        co_await Delay(1);
        co_return IsDestroyed() ? Note : "";
    }

    Routine Count(Action<> onStep = nullptr)
    {
        // Never ends by itself, so a test that sees it stop knows that it was stopped from
        // outside.
        for (;;) {
            ++Steps;
            onStep.CallIfSet();
            co_await NextFrame();
        }
    }
};

TEST_F(Tasks, ATaskMayOutliveItsObject)
{
    // After the late read the count must be back here, so the task keeps its object only as long
    // as it needs it.
    const int64_t before = Object::LiveCount();
    const auto worker = SceneObject::Create("w")->AddComponent<Worker>();
    const Task<std::string> read = worker->ReadLater();
    const Task<> tied = Delay(1, Clock::Scaled, worker->Owner()->DestructionToken());
    worker->Owner()->Destroy();
    Step(2);
    EXPECT_TRUE(tied.IsCancelled());
    EXPECT_TRUE(Await(read).starts_with("still here"));
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(Tasks, RoutinesEndWithTheirObjectsActivity)
{
    const auto worker = SceneObject::Create("w")->AddComponent<Worker>();
    const Routine routine = worker->StartRoutine(worker->Count());
    EXPECT_EQ(worker->Steps, 1);
    // Disabling the component does not stop the routine, but deactivating its object does, for
    // good. While the object is inactive a new routine is refused without running its first step.
    worker->SetEnabled(false);
    Step();
    EXPECT_EQ(worker->Steps, 2);

    worker->Owner()->SetActive(false);
    EXPECT_FALSE(worker->StartRoutine(worker->Count()));
    worker->Owner()->SetActive(true);
    Step();
    EXPECT_EQ(worker->Steps, 2);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Tasks, ARoutineMayDestroyItsOwnObject)
{
    const auto worker = SceneObject::Create("w")->AddComponent<Worker>();
    int calls = 0;
    worker->StartRoutine(worker->Count([&] {
        // The second call comes from inside the running routine, which must not continue
        // afterwards. No coroutine frame may be left over.
        if (++calls == 2)
            worker->Owner()->DestroyNow();
    }));
    Step(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Detail::TaskState::FrameCount(), 0u);
}

Task<bool> hopToMain()
{
    co_await SwitchToMainThread();
    co_return IsMainThread();
}

TEST_F(TaskThreads, WorkLeavesTheMainThreadAndAnswersOnIt)
{
    std::optional<Task<bool>> hop;
    // The task starts on another thread, and joining makes sure that hop is set before it is read.
    // Its second half runs only while the main thread waits for it.
    std::thread([&] { hop = hopToMain(); }).join();
    EXPECT_TRUE(Await(*hop));
    EXPECT_FALSE(Await(RunInBackground(&IsMainThread)));
    EXPECT_THROW(Await(RunInBackground([] { throw IoError("disk"); })), IoError);

    std::string order;
    // The letters are appended without a lock, which works because the ordered lane runs its jobs
    // one after another. Restart lets the queued jobs finish before the text is compared.
    for (const char letter : std::string("abcdef"))
        RunInBackground([&order, letter] { order += letter; }, Lane::Ordered).Forget();
    Restart();
    EXPECT_EQ(order, "abcdef");
}

} // namespace
} // namespace Veltra
