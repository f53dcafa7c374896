/*
 * A deque behind one mutex: jobs join at the back and leave from the front, and each operation
 * holds the lock throughout.
 */
#include "Core/Async/NormalTaskQueue.h"

namespace Veltra::Core {

std::shared_ptr<TaskQueue> NormalTaskQueue::Copy() const
{
    auto copy = std::make_shared<NormalTaskQueue>();
    const std::lock_guard guard(lockObject);
    // Only the pointers are copied, so both queues refer to the same job objects.
    copy->queue = queue;
    return copy;
}

void NormalTaskQueue::EnqueueInternal(Item item)
{
    const std::lock_guard guard(lockObject);
    queue.push_back(std::move(item));
}

TaskQueue::Item NormalTaskQueue::DequeueInternal()
{
    const std::lock_guard guard(lockObject);
    if (queue.empty())
        return nullptr;
    Item oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

bool NormalTaskQueue::IsEmpty() const
{
    const std::lock_guard guard(lockObject);
    return queue.empty();
}

} // namespace Veltra::Core
