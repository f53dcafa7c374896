/*
 * Keeps jobs in an array-based heap behind one mutex. Adding sifts the new job up from the last
 * slot; taking moves the root to the back, pops it and sifts its replacement down. Both sifts
 * expect the caller to hold the lock.
 */
#include "Core/Async/PriorityTaskQueue.h"

namespace Veltra::Core {

std::shared_ptr<TaskQueue> PriorityTaskQueue::Copy() const
{
    auto copy = std::make_shared<PriorityTaskQueue>();
    const std::lock_guard guard(lockObject);
    copy->heap = heap;
    return copy;
}

void PriorityTaskQueue::EnqueueInternal(Item item)
{
    const std::lock_guard guard(lockObject);
    heap.push_back(std::move(item));
    siftUp(heap.size() - 1);
}

TaskQueue::Item PriorityTaskQueue::DequeueInternal()
{
    const std::lock_guard guard(lockObject);
    if (heap.empty())
        return nullptr;
    // A single job is swapped with itself and popped; siftDown then finds no child in range and
    // returns without reading the empty heap.
    heap.front().swap(heap.back());
    Item first = std::move(heap.back());
    heap.pop_back();
    siftDown(0);
    return first;
}

bool PriorityTaskQueue::IsEmpty() const
{
    const std::lock_guard guard(lockObject);
    return heap.empty();
}

// Sifted by hand: the order of equal priorities can be seen, and the standard heap operations leave it open.
void PriorityTaskQueue::siftUp(size_t slot)
{
    while (slot > 0) {
        // Slots 5 and 6 both have parent 2, the reverse of the child formula in siftDown.
        const size_t parent = (slot - 1) / 2;
        // Stopping at equal keeps a newcomer below a parent of the same priority.
        if (heap[slot]->Priority() >= heap[parent]->Priority())
            return;
        heap[slot].swap(heap[parent]);
        slot = parent;
    }
}

void PriorityTaskQueue::siftDown(size_t slot)
{
    for (;;) {
        size_t smallest = slot;
        for (const size_t child : {2 * slot + 1, 2 * slot + 2})
            if (child < heap.size() && heap[child]->Priority() < heap[smallest]->Priority())
                smallest = child;
        if (smallest == slot)
            return;
        heap[slot].swap(heap[smallest]);
        slot = smallest;
    }
}

} // namespace Veltra::Core
