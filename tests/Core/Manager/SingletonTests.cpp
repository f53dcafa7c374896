/*
 * Checks when singletons, both plain objects and scene components, are created, initialized,
 * replaced and torn down. Shop runs a test's action from within its own Initialize, which lets a
 * test look at the instance while it is half made. Radio covers the component kind, and RadioFan
 * asks for it during its own destruction.
 */
#include "Core/Manager/Singleton.h"

#include "Core/Manager/SingletonComponent.h"
#include "Core/Manager/SingletonLifecycle.h"
#include "Support/EngineTest.h"

#include <latch>
#include <thread>

namespace Veltra::Core {
namespace {

struct Shop : Singleton<Shop> {
    static inline Action<> WhileInitializing;
    int Initialized = 0;

    void Initialize() override
    {
        // The action is taken out before it runs, so it applies to one initialization and a later
        // instance starts without it. The count rises only after the action returns.
        std::exchange(WhileInitializing, nullptr).CallIfSet();
        ++Initialized;
    }

    // Throws so that a reset can be seen to finish in spite of the error, which is logged.
    void Dispose() override { throw Error("till is open"); }
};

struct Radio : SingletonComponent<Radio> {
    int Initialized = 0;
    void Initialize() override { ++Initialized; }
};

struct RadioFan : Component {
    int* Heard = nullptr;
    void OnDestroy() override { *Heard = Radio::I().Initialized; }
};

using Singletons = EngineTest;
using SingletonThreads = EngineTest;

TEST_F(Singletons, APlainOneIsMadeOnceAndResetThroughTheHook)
{
    std::vector<Action<>> resets;
    SingletonLifecycle::OnInstanceCreated() = [&](const std::type_info& type, Action<> reset) {
        EXPECT_EQ(type, typeid(Shop));
        resets.push_back(reset);
    };
    // Destroying an instance that was never made does nothing and does not create one.
    Shop::DoDestroyCallback();
    EXPECT_FALSE(Shop::HasInstance());

    Shop* seenInside = nullptr;
    // Asking for the instance inside its own Initialize returns the same unfinished object instead
    // of creating another or blocking.
    Shop::WhileInitializing = [&] { seenInside = &Shop::I(); };
    Shop& first = Shop::I();
    EXPECT_EQ(seenInside, &first);
    EXPECT_EQ(Shop::I().Initialized, 1);
    ASSERT_EQ(resets.size(), 1u);

    resets[0]();
    EXPECT_EQ(Logged("[Singleton]Shop Dispose Error: Error: till is open", LogLevel::Error), 1);
    EXPECT_FALSE(Shop::HasInstance());
    EXPECT_NE(&Shop::I(), &first);
    // The old object can still be read after the reset, so a reference taken earlier does not
    // dangle here.
    EXPECT_EQ(first.Initialized, 1);

    Restart();
    EXPECT_FALSE(Shop::HasInstance());
}

TEST_F(Singletons, AFailedInitializeIsNotRepeated)
{
    SingletonLifecycle::OnInstanceCreated() = [](const std::type_info&, Action<>) { ADD_FAILURE(); };
    Shop::WhileInitializing = [] { throw Error("no stock"); };
    EXPECT_THROW(Shop::I(), Error);
    // The failed object stays the instance: the second request returns it without another attempt,
    // and its count is still 0.
    EXPECT_EQ(Shop::I().Initialized, 0);
}

TEST_F(SingletonThreads, NoThreadGetsOneThatIsStillInitializing)
{
    constexpr int Count = 4;
    std::latch asking(Count);
    std::vector<std::jthread> threads;
    Shop::WhileInitializing = [&] {
        for (int i = 0; i < Count; ++i)
            threads.emplace_back([&] {
                asking.count_down();
                EXPECT_EQ(Shop::I().Initialized, 1);
            });
        // Waits until each thread is about to ask, and the sleep then gives them time to do so
        // while Initialize is running. A thread let through early would read 0. Joining them here
        // would deadlock, so that is left to the vector's destructor.
        asking.wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    Shop::I();
}

TEST_F(Singletons, TheFirstComponentToWakeIsTheInstanceUntilItIsDestroyed)
{
    const Ref<Radio> first = &Radio::I();
    EXPECT_EQ(first->Name(), "Radio");
    EXPECT_TRUE(first->Owner()->IsKeptAcrossScenes());

    const auto rival = SceneObject::Create("rival");
    // A second component is never initialized, and its whole object is gone after the next frame.
    EXPECT_EQ(rival->AddComponent<Radio>()->Initialized, 0);
    Step();
    EXPECT_FALSE(rival);
    EXPECT_EQ(first, &Radio::I());
    EXPECT_EQ(first->Initialized, 1);

    first->Owner()->DestroyNow();
    EXPECT_FALSE(Radio::I().IsDestroyed());
    EXPECT_EQ(Radio::I().Initialized, 1);
}

TEST_F(Singletons, ShutdownWakesNoNewComponent)
{
    // The -1 tells an OnDestroy that never ran from one that found an uninitialized Radio, which
    // gives 0.
    int heard = -1;
    const int64_t liveBefore = Object::LiveCount();
    SceneObject::Create("fan")->AddComponent<RadioFan>()->Heard = &heard;
    Restart();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Object::LiveCount(), liveBefore);
}

} // namespace
} // namespace Veltra::Core
