/*
 * Checks the order in which TaskQueue runs its jobs, and what stays queued after a stop or a
 * failure. Jobs append their letter to a shared trace when they are called, and run() awaits the
 * queue and takes that trace. Since a queue waits a frame for more work once it is empty, tests
 * can add jobs during that wait.
 */
#include "Core/Async/TaskQueue.h"

#include "Engine/Async/Wait.h"
#include "Support/EngineTest.h"

#include <thread>

namespace Veltra::Core {
namespace {

struct TaskQueueTest : EngineTest {
    AwaitableTaskFunc job(char name, Task<> task = Task<>::Completed())
    {
        return [this, name, task] {
            trace += name;
            return task;
        };
    }

    std::string run(const std::shared_ptr<TaskQueue>& jobs)
    {
        Await(jobs->Execute());
        return std::exchange(trace, "");
    }

    const std::shared_ptr<TaskQueue> queue = TaskQueue::CreateQueue();
    std::string trace;
};
using TaskQueueThreads = TaskQueueTest;

TEST_F(TaskQueueTest, RunsJobsInItsOrderAndSoDoesItsCopy)
{
    const struct {
        std::shared_ptr<TaskQueue> jobs;
        // Lower numbers run first: of 5, 1, 3, -2, 4, 0 the fourth job, d, starts and a ends.
        // Equal priorities don't keep their order, hence "acb", and the plain queue ignores the
        // number.
        std::vector<int> priorities;
        const char* order;
    } cases[] = {{queue, {5, 1, 3}, "abc"},
                 {TaskQueue::CreatePriorityQueue(), {5, 1, 3, -2, 4, 0}, "dfbcea"},
                 {TaskQueue::CreatePriorityQueue(), {0, 0, 0}, "acb"}};
    for (const auto& c : cases) {
        char name = 'a';
        for (const int priority : c.priorities)
            c.jobs->Enqueue(job(name++), priority);
        // Running the copy first shows that it doesn't drain the original.
        EXPECT_EQ(run(c.jobs->Copy()), c.order);
        EXPECT_EQ(run(c.jobs), c.order);
    }
}

TEST_F(TaskQueueTest, AnEmptyQueueWaitsOneFrameForMore)
{
    const Task<> first = queue->Execute();
    EXPECT_THROW(queue->Execute().Result(), InvalidOperationError);
    // Stopping during the idle wait still lets one job run, so a runs and b stays for the second
    // run.
    queue->Stop();
    queue->Enqueue(job('a'));
    queue->Enqueue(job('b'));
    Step();
    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_EQ(trace, "a");

    const auto outer = TaskQueue::CreateQueue();
    outer->Enqueue(queue);
    outer->Enqueue(job('c'));
    const Task<> second = outer->Execute();
    EXPECT_EQ(trace, "ab");
    // The inner queue spends this frame waiting for more, which holds back c; the outer one then
    // waits a frame itself.
    Step();
    EXPECT_EQ(trace, "abc");
    Step();
    EXPECT_TRUE(second.IsSucceeded());
}

TEST_F(TaskQueueTest, AFailureEndsTheRunAndLeavesTheRest)
{
    const CompletionSource<> started;
    queue->Enqueue(job('a', Delay(0.1f)));
    queue->Enqueue(started.GetTask());
    queue->Enqueue(std::shared_ptr<TaskQueue>());
    queue->Enqueue(job('b'));
    const auto copy = queue->Copy();
    started.TrySetError(std::make_exception_ptr(IoError("lost")));

    EXPECT_THROW(run(queue), IoError);
    // The copy shares the failed task, so it fails too. A throwing run leaves the trace uncleared,
    // which is why the last run returns both a's along with b.
    EXPECT_THROW(run(copy), IoError);
    EXPECT_THROW(run(queue), NullReferenceError);
    EXPECT_EQ(run(queue), "aab");
}

TEST_F(TaskQueueThreads, JobsMayBeEnqueuedWhileItRuns)
{
    constexpr size_t JobsEach = 200;
    for (const auto& jobs : {queue, TaskQueue::CreatePriorityQueue()}) {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread)
            threads.emplace_back([&, thread] {
                for (size_t i = 0; i < JobsEach; ++i)
                    jobs->Enqueue(job('x'), thread);
                jobs->Copy();
            });
        const size_t meanwhile = run(jobs).size();
        // Joins the threads, so the second run finds every job that the first one missed.
        threads.clear();
        EXPECT_EQ(meanwhile + run(jobs).size(), 4 * JobsEach);
    }
}

} // namespace
} // namespace Veltra::Core
