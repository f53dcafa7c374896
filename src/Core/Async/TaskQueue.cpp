/*
 * Runs queued jobs one at a time, each awaited before the next is taken. Each kind of job is
 * reduced to a function inside an item, and the subclass decides which item comes next. The
 * cancellation source exists only during a run, so it serves as both the running flag and the stop
 * signal.
 */
#include "Core/Async/TaskQueue.h"

#include "Core/Async/NormalTaskQueue.h"
#include "Core/Async/PriorityTaskQueue.h"
#include "Core/Async/ScopeGuard.h"
#include "Engine/Async/Wait.h"

namespace Veltra::Core {

std::shared_ptr<TaskQueue> TaskQueue::CreateQueue()
{
    return std::make_shared<NormalTaskQueue>();
}

std::shared_ptr<TaskQueue> TaskQueue::CreatePriorityQueue()
{
    return std::make_shared<PriorityTaskQueue>();
}

void TaskQueue::Enqueue(Task<> task, int32_t priority)
{
    Enqueue([task = std::move(task)] { return task; }, priority);
}

void TaskQueue::Enqueue(AwaitableTaskFunc taskFunction, int32_t priority)
{
    EnqueueInternal(std::make_shared<TaskQueueItem>(std::move(taskFunction), priority));
}

void TaskQueue::Enqueue(std::shared_ptr<TaskQueue> queue, int32_t priority)
{
    // Like an empty function, a missing queue fails when its turn comes.
    Enqueue(queue ? AwaitableTaskFunc([queue] { return queue->Execute(); }) : nullptr, priority);
}

Task<> TaskQueue::Execute()
{
    if (isRunning())
        throw InvalidOperationError("队列已经在运行中");
    // The guard resets cts on every way out, a failing job included, so the queue can run again.
    const auto run = ScopeGuard::Lock([this] { cts.emplace(); }, [this] { cts.reset(); });

    while (!cts->IsCancelled()) {
        // An empty queue gets one frame in which new jobs may still arrive.
        if (IsEmpty()) {
            co_await NextFrame();
            if (IsEmpty())
                break;
        }
        if (const Item item = DequeueInternal())
            co_await item->Execute();
    }
}

void TaskQueue::Stop()
{
    if (cts)
        cts->Cancel();
}

} // namespace Veltra::Core
