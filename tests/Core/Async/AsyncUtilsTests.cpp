/*
 * Checks frame-paced loops and scope guards by recording what happens in a trace or a list of
 * frame numbers. The loops are stepped by hand or awaited, so the exact frame of each item can be
 * compared. The guards must run their exit action once, whether disposed, moved or unwound.
 */
#include "Core/Async/AsyncUtils.h"

#include "Core/Async/ScopeGuard.h"
#include "Support/EngineTest.h"

namespace Veltra::Core {
namespace {

using AsyncUtilsTest = EngineTest;

TEST_F(AsyncUtilsTest, EveryBatchIsFollowedByItsFrames)
{
    const struct {
        int batchSize, waitFrames;
        // Each bar is one frame waited: batches of 2 with 1 frame give "ab|c|", with a wait after
        // the last batch too. The negative sizes both fall back to 1, with a warning for each.
        const char* trace;
    } cases[] = {{2, 1, "ab|c|"}, {3, 2, "abc||"}, {1, 0, "abc"}, {-3, -1, "a|b|c|"}};
    for (const auto& c : cases) {
        std::string trace;
        const Task<> loop = AsyncUtils::ForEachWithFrames(
            std::vector{'a', 'b', 'c'}, [&](char item) { trace += item; }, c.batchSize, c.waitFrames);
        for (; !loop.IsDone(); Step())
            trace += '|';
        EXPECT_EQ(trace, c.trace);
    }
    EXPECT_EQ(Logged("使用默认值1", LogLevel::Warning), 2);
}

TEST_F(AsyncUtilsTest, AwaitsEachItemAndEndsAtAFailure)
{
    std::vector<int64_t> startFrames;
    const auto load = [&](int frames) {
        startFrames.push_back(Time::FrameCount());
        return frames < 0 ? throw IoError("lost") : AsyncUtils::WaitFrames(frames);
    };
    EXPECT_THROW(Await(AsyncUtils::ForEachAsyncWithFrames(std::vector{3, -1, 1}, load)), IoError);
    // The first item waits three frames and its batch one more, so the second starts at frame 4,
    // where it throws and the third never starts.
    EXPECT_EQ(startFrames, (std::vector<int64_t>{0, 4}));

    EXPECT_TRUE(AsyncUtils::ForEachAsyncWithFrames(std::vector<int>(), nullptr).IsSucceeded());
    EXPECT_TRUE(AsyncUtils::ForEachAsyncWithFrames(std::vector{1}, nullptr).IsSucceeded());
    EXPECT_EQ(Logged("AsyncUtils.ForEachAsyncWithFrames: asyncAction为空", LogLevel::Error), 1);
}

TEST_F(AsyncUtilsTest, AScopeGuardExitsOnceHoweverTheScopeEnds)
{
    std::string trace;
    const auto lock = [&] { return ScopeGuard::Lock([&] { trace += '('; }, [&] { trace += ')'; }); };
    lock().Dispose();
    {
        ScopeGuard first = lock();
        const ScopeGuard moved = std::move(first);
        trace += 'x';
    }
    EXPECT_EQ(trace, "()(x)");

    const auto failTwice = [] {
        // The exit action throws while IoError is already unwinding, so its error must go to the
        // log and not replace the first.
        const auto guard = ScopeGuard::Lock(nullptr, [] { throw FormatError("on exit"); });
        throw IoError("inside");
    };
    EXPECT_THROW(failTwice(), IoError);
    EXPECT_EQ(TakeLogged("on exit"), 1);
}

} // namespace
} // namespace Veltra::Core
