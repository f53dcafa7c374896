#include "Core/Timer/RealTimeTimerMgr.h"

#include "Engine/Base/Random.h"
#include "Support/EngineTest.h"

namespace Veltra::Core {
namespace {

struct Countdowns : EngineTest {
    RealTimeTimerMgr& timers = RealTimeTimerMgr::I();
    int calls = 0;
    const Action<> count = [this] { ++calls; };
};

TEST_F(Countdowns, RunOnRealTimeWithoutThePausedSpans)
{
    Time::SetScale(0);
    const int32_t id = timers.StartTimer(2, count);
    RunFor(0.5f);
    EXPECT_TRUE(timers.PauseTimer(id));
    EXPECT_EQ(timers.PauseAllTimers(), 0);
    RunFor(3);
    EXPECT_NEAR(timers.GetRemainingTime(id), 1.5, 0.02);

    EXPECT_EQ(timers.ResumeAllTimers(), 1);
    EXPECT_FALSE(timers.ResumeTimer(id));
    RunFor(1.4f);
    EXPECT_EQ(calls, 0);
    RunFor(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timers.IsTimerActive(id));
}

TEST_F(Countdowns, EndByStopByFailureOrAtOnce)
{
    EXPECT_FALSE(timers.IsTimerActive(timers.StartTimer(0, count)));
    EXPECT_EQ(calls, 1);

    timers.StartTimer(0.01f, [] { throw Error("late"); }, FramePhase::LateUpdate);
    EXPECT_TRUE(timers.StopTimer(timers.StartTimer(0.01f, count)));
    EXPECT_EQ(timers.GetActiveTimerCount(), 2);
    Step();
    EXPECT_EQ(timers.GetActiveTimerCount(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TakeLogged("late"), 1);
}

TEST_F(Countdowns, NeverTakeTheIdOfALiveOne)
{
    Random::Seed(7);
    const int32_t first = timers.StartTimer(1, count);
    Random::Seed(7);
    EXPECT_NE(timers.StartTimer(2, count), first);
    EXPECT_EQ(timers.GetActiveTimerCount(), 2);
}

TEST_F(Countdowns, OutliveAResetOfTheSingleton)
{
    timers.StartTimer(1, count);
    timers.StartTimer(60, count);
    RealTimeTimerMgr::DoDestroyCallback();
    EXPECT_EQ(RealTimeTimerMgr::I().GetActiveTimerCount(), 0);
    RunFor(1.1f);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Veltra::Core
