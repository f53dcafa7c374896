/*
 * Checks that MotionTracker lets one motion run per key and wakes those who wait for a motion or a
 * step. A motion is begun, its steps are begun and finished, and finishing the motion frees the
 * key for the next in line. Waiters run inside Finish, so they may call back into the motion while
 * it is ending.
 */
#include "Core/Async/MotionTracker.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Base/Strings.h"
#include "Support/EngineTest.h"

namespace Veltra::Core {
namespace {

struct Chest : MotionTracker::MotionKey {};

enum class ChestStep { Open, Reveal };
VELTRA_ENUM(ChestStep, Open, Reveal)

using MotionTrackerTest = EngineTest;

TEST_F(MotionTrackerTest, TypesAndEnumeratorsStandForTheirNames)
{
    const auto motion = MotionTracker::BeginMotion<Chest>();
    EXPECT_FALSE(MotionTracker::BeginMotion("Chest"));
    EXPECT_EQ(Logged("请求开始动效失败: 动效Chest已经在进行中了", LogLevel::Error), 1);

    // Waiting is possible before the step has begun, and beginning it doesn't end the wait. Once
    // finished, a step counts as done for later waiters and can't begin again.
    const Task<> revealed = MotionTracker::AwaitMotionStep("Chest", "Reveal");
    const auto step = motion->BeginStep(ChestStep::Reveal);
    EXPECT_FALSE(revealed.IsDone());
    step->Finish();
    EXPECT_TRUE(revealed.IsDone());
    EXPECT_TRUE(MotionTracker::AwaitMotionStep<Chest>(ChestStep::Reveal).IsDone());
    EXPECT_FALSE(motion->BeginStep(ChestStep::Reveal));
    EXPECT_EQ(Logged("开始动作序列[Veltra.Core.Chest]的步骤[Reveal]", LogLevel::Error), 1);

    Await(motion->DisposeAsync());
    EXPECT_FALSE(MotionTracker::IsAnyMotionPlaying());
}

TEST_F(MotionTrackerTest, FinishingFreesTheKeyThenTheStepsThenTheWaiters)
{
    // Without the time, the log text can be compared whole.
    VLogger::Config().IsShowTime = false;
    auto motion = MotionTracker::BeginMotion("A");
    motion->BeginStep("s");
    motion->Await().WhenDone([&] {
        // Drops the test's own reference while Finish is still running on the motion.
        motion = nullptr;
        Log::Info("motion waiter");
    });
    motion->AwaitStep("s").WhenDone([&] {
        EXPECT_FALSE(MotionTracker::IsMotionPlaying("A"));
        motion->Finish();
        EXPECT_FALSE(motion->BeginStep("late"));
        EXPECT_TRUE(motion->AwaitStep("late").IsDone());
        Log::Info("step waiter");
    });
    motion->Finish();

    std::string log = Strings::Replace(LogText(), "<color=#00FF00>=== Veltra Log === ======", "");
    log = Strings::Replace(log, "======</color>", "");
    // The step's waiter logs before the step's own end line, and the motion's waiter comes last.
    EXPECT_EQ(log, "动效序列[A]开始\n动效序列[A]步骤[s]开始\n动效序列[A]结束\nstep "
                   "waiter\n动效序列[A]步骤[s]结束\nmotion waiter\n");
}

TEST_F(MotionTrackerTest, WaitersForOneKeyBeginOneAfterAnother)
{
    const auto first = MotionTracker::AwaitAndBegin("A");
    const auto second = MotionTracker::AwaitAndBegin("A");
    const auto third = MotionTracker::AwaitAndBegin("A");
    EXPECT_FALSE(second.IsDone());
    first.Result()->Finish();
    EXPECT_FALSE(third.IsDone());
    second.Result()->Finish();
    EXPECT_TRUE(third.Result());
}

} // namespace
} // namespace Veltra::Core
