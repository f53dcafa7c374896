/*
 * Defines the job a queue stores: an interface with a priority and a way to run, and an
 * implementation that wraps a function.
 */
#pragma once

#include "Engine/Async/Task.h"

#include <cstdint>

namespace Veltra::Core {

using AwaitableTaskFunc = Delegate<Task<>()>;

/// One job of a `TaskQueue`.
class ITaskQueueItem {
public:
    virtual ~ITaskQueueItem() = default;
    virtual Task<> Execute() = 0;
    virtual int32_t Priority() const = 0;
};

class TaskQueueItem : public ITaskQueueItem {
public:
    explicit TaskQueueItem(AwaitableTaskFunc function, int32_t priority = 0)
        : taskFunction(std::move(function)), _priority(priority)
    {}

    // An empty function fails here, when its turn comes, not when it is enqueued.
    Task<> Execute() override { co_await taskFunction(); }
    int32_t Priority() const override { return _priority; }

private:
    const AwaitableTaskFunc taskFunction;
    // Constant, because a heap would not re-sort for a changed priority.
    const int32_t _priority;
};

} // namespace Veltra::Core
