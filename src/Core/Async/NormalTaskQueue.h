/*
 * Declares the queue that hands out jobs in the order they came, whatever their priority.
 */
#pragma once

#include "Core/Async/TaskQueue.h"

#include <deque>
#include <mutex>

namespace Veltra::Core {

/// First in, first out.
class NormalTaskQueue : public TaskQueue {
public:
    std::shared_ptr<TaskQueue> Copy() const override;

protected:
    void EnqueueInternal(Item item) override;
    Item DequeueInternal() override;
    bool IsEmpty() const override;

private:
    std::deque<Item> queue;
    // Mutable, so that Copy and IsEmpty can lock it although they are const.
    mutable std::mutex lockObject;
};

} // namespace Veltra::Core
