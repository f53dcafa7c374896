/*
 * Checks how the frame loop manager relays frame phases and pauses to listeners, and how it stops
 * routines by owner. The listeners append letters to one trace, which shows order and count
 * together. The routines never end by themselves, so IsRunning turns false only through a stop.
 */
#include "Core/Manager/FrameLoopMgr.h"

#include "Core/Extension/FrameLoopExtension.h"
#include "Engine/Async/Wait.h"
#include "Support/EngineTest.h"

namespace Veltra::Core {
namespace {

using FrameLoopMgrTest = EngineTest;

Routine forever()
{
    for (;;)
        co_await NextFrame();
}

TEST_F(FrameLoopMgrTest, RelaysEachPhaseUntilInitDropsAllButThePauseListeners)
{
    std::string trace;
    const Action<> update = [&] { trace += "u"; };
    FrameLoopExtension::OnLateUpdate([&] { trace += "l"; });
    FrameLoopExtension::OnFixedUpdate([&] { trace += "f"; });
    FrameLoopExtension::OnUpdate(update);
    FrameLoopExtension::OnUpdate(update);
    FrameLoopMgr::I().AddApplicationPauseListener([&](bool isPaused) { trace += isPaused ? "P" : "R"; });

    FrameLoop::Step(0.021f);
    // Adding the same action twice makes it run twice, and removing it takes away one entry:
    // "fuul" in the first frame, "ful" in the second.
    FrameLoopExtension::RemoveUpdate(update);
    FrameLoop::Step(0.021f);
    FrameLoopMgr::I().Init();
    FrameLoop::Step(0.021f);
    Application::SetPaused(true);
    EXPECT_EQ(trace, "fuulfulP");
}

TEST_F(FrameLoopMgrTest, StopsRoutinesByOwner)
{
    FrameLoopMgr& loop = FrameLoopMgr::I();
    // Owners are told apart by address, so their equal values do not matter.
    const int ann = 0, bob = 0, stranger = 0;
    const Routine first = loop.StartRoutineExt(&ann, forever());
    const Routine second = loop.StartRoutineExt(&ann, forever());
    const Routine bobs = loop.StartRoutineExt(&bob, forever());
    const Routine unowned = loop.StartCor(forever());

    loop.StopRoutineExt(&stranger, first);
    EXPECT_TRUE(first.IsRunning());
    // An owner with no routines stops nothing, but bob, who has one, can stop a routine started
    // for ann.
    loop.StopRoutineExt(&bob, first);
    EXPECT_FALSE(first.IsRunning());

    loop.StopAllRoutine(&ann);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_TRUE(bobs.IsRunning());

    loop.StopAllRoutine();
    EXPECT_FALSE(bobs.IsRunning() || unowned.IsRunning());
}

} // namespace
} // namespace Veltra::Core
