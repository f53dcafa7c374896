#include "Core/Timer/TimerMgr.h"

#include "Core/Timer/TimeTools.h"
#include "Support/EngineTest.h"

#include <limits>

namespace Veltra::Core {
namespace {

struct TimerMgrTest : EngineTest {
    /// How many calls each of these frames brings.
    std::vector<int> callsIn(std::initializer_list<float> frames)
    {
        std::vector<int> counts;
        for (const float seconds : frames) {
            FrameLoop::Step(seconds);
            counts.push_back(std::exchange(calls, 0));
        }
        return counts;
    }

    int calls = 0;
    const TimerHandler count = [this](const AnyValue&, int32_t) { ++calls; };
};

using Counts = std::vector<int>;

TEST_F(TimerMgrTest, CallsFallDueAtTheDelayPlusWholeIntervals)
{
    const struct {
        int32_t repeat;
        double interval, delay;
        Counts expected;
    } cases[] = {
        {-1, 1, 0, {1, 0, 1, 0, 0, 1}}, {0, 0.1, 0.1, {3, 3, 4, 3, 4, 3}}, {2, 0.5, 0.5, {0, 1, 1, 0, 0, 0}},
        {3, 0, 0, {3, 0, 0, 0, 0, 0}},  {-1, 0, 0.5, {0, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        TimerMgr::I().Init();
        const int32_t id = TimerMgr::I().Schedule(count, nullptr, c.repeat, c.interval, c.delay);
        EXPECT_EQ(callsIn({0.35f, 0.34f, 0.36f, 0.34f, 0.36f, 0.34f}), c.expected) << c.repeat << " " << c.interval;
        EXPECT_EQ(TimerMgr::I().GetTimerNode(id) == nullptr, c.repeat > 0);
    }
}

TEST_F(TimerMgrTest, RefusesBadArguments)
{
    TimerMgr& timers = TimerMgr::I();
    EXPECT_EQ(timers.SetTimeout(nullptr, 1), 0);
    EXPECT_EQ(timers.ScheduleOnceMs(count, -1), 0);
    EXPECT_EQ(timers.SetInterval(count, std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(timers.SetTimeout(count, std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST_F(TimerMgrTest, ACallbackMayStopItselfAndScheduleOthers)
{
    const TimerHandler stopSelf = [&](const AnyValue& param, int32_t id) {
        calls += param.Get<int>();
        TimerMgr::I().UnSchedule(id);
        TimerMgr::I().SetTimeout(count, 0);
    };
    TimerMgr::I().ScheduleMs(stopSelf, 10, -1, 10, 0);
    EXPECT_EQ(callsIn({0.25f, 0.25f, 0.25f}), (Counts{10, 1, 0}));
}

TEST_F(TimerMgrTest, AThrowingCallHoldsUpTheOthersAndComesAgain)
{
    bool hasThrown = false;
    const TimerHandler throwOnce = [&](const AnyValue&, int32_t) {
        if (!std::exchange(hasThrown, true))
            throw Error("not yet");
        calls += 10;
    };
    TimerMgr::I().SetTimeout(throwOnce, 0);
    TimerMgr::I().SetTimeout(count, 0);
    EXPECT_EQ(callsIn({0.25f, 0.25f, 0.25f}), (Counts{0, 11, 0}));
    EXPECT_EQ(TakeLogged("not yet"), 1);
}

TEST_F(TimerMgrTest, PausingAllKeepsTheTimeAndPausingOneRestartsIt)
{
    TimerMgr& timers = TimerMgr::I();
    const int32_t id = timers.Schedule(count, -1, 0.5f, 0.5f);
    EXPECT_EQ(callsIn({0.25f}), Counts{0});
    timers.PauseAll();
    EXPECT_EQ(callsIn({0.25f, 0.25f}), (Counts{0, 0}));
    timers.ResumeAll();
    EXPECT_EQ(callsIn({0.25f, 0.25f}), (Counts{1, 0}));

    EXPECT_TRUE(timers.PauseTimer(id));
    EXPECT_EQ(callsIn({0.25f}), Counts{0});
    EXPECT_TRUE(timers.ResumeTimer(id));
    EXPECT_EQ(callsIn({0.25f, 0.25f}), (Counts{0, 1}));
    EXPECT_FALSE(timers.ResumeTimer(id + 1));
}

TEST_F(TimerMgrTest, WrappedIdsSkipThoseInUse)
{
    struct LongRunning : TimerMgr {
        using TimerMgr::autoTimerId;
    };
    const auto timers = SceneObject::Create("timers")->AddComponent<LongRunning>();
    EXPECT_EQ(timers->SetInterval(count, 1), 1);
    timers->autoTimerId = 2147483646;
    EXPECT_EQ(timers->SetInterval(count, 1), 2147483646);
    EXPECT_EQ(timers->SetInterval(count, 1), 2);
}

TEST_F(TimerMgrTest, WaitsForAServerSecond)
{
    TimerMgr& timers = TimerMgr::I();
    TimeTools::SyncServerTime(5'000'000, 8);
    const Action<> onEnd = [&] { ++calls; };

    const int32_t replaced = timers.RefreshServerTimestampTimer(0, 5001, onEnd);
    const int32_t id = timers.RefreshServerTimestampTimer(replaced, 5002, onEnd, 0.5f);
    RunFor(1.9f);
    EXPECT_EQ(calls, 0);
    RunFor(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timers.GetTimerNode(id));

    EXPECT_EQ(timers.RefreshServerTimestampTimer(0, 5002, onEnd), 0);
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace Veltra::Core
