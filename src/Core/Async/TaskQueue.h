#pragma once

#include "Core/Async/TaskQueueItem.h"
#include "Engine/Async/Cancellation.h"

#include <memory>
#include <optional>

namespace Veltra::Core {

/// Runs asynchronous jobs strictly one after another. Any thread may enqueue and copy; running and stopping belong to
/// the main thread. A run keeps its queue alive.
class TaskQueue : public std::enable_shared_from_this<TaskQueue> {
public:
    /// First in, first out; it ignores priorities.
    static std::shared_ptr<TaskQueue> CreateQueue();
    /// The smallest priority first. Jobs of equal priority do not keep their order.
    static std::shared_ptr<TaskQueue> CreatePriorityQueue();

    virtual ~TaskQueue() = default;

    /// A job that awaits a task that is already under way. Enqueuing never starts a run.
    void Enqueue(Task<> task, int32_t priority = 0);
    /// A job that calls the function when its turn comes.
    void Enqueue(AwaitableTaskFunc taskFunction, int32_t priority = 0);
    /// A job that runs another queue.
    void Enqueue(std::shared_ptr<TaskQueue> queue, int32_t priority = 0);

    /// Runs jobs until the queue has stayed empty for a frame, is stopped, or a job fails, which fails the task. Jobs
    /// that were not taken stay for the next run. Fails with `InvalidOperationError` while another run is going on.
    Task<> Execute();

    /// Ends the run in progress, if any, after its current job.
    void Stop();

    /// An idle queue of the same kind with the same jobs.
    virtual std::shared_ptr<TaskQueue> Copy() const = 0;

protected:
    using Item = std::shared_ptr<ITaskQueueItem>;

    TaskQueue() = default;

    virtual void EnqueueInternal(Item item) = 0;
    /// Null when the queue is empty.
    virtual Item DequeueInternal() = 0;
    virtual bool IsEmpty() const = 0;

    bool isRunning() const { return cts.has_value(); }

    /// Set for the length of a run.
    std::optional<CancellationSource> cts;
};

} // namespace Veltra::Core
