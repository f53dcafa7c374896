#pragma once

#include "Core/Async/TaskQueue.h"

#include <mutex>
#include <vector>

namespace Veltra::Core {

/// A binary min-heap on the priority. Equal priorities leave in the heap's order: A, B, C run as A, C, B.
class PriorityTaskQueue : public TaskQueue {
public:
    std::shared_ptr<TaskQueue> Copy() const override;

protected:
    void EnqueueInternal(Item item) override;
    Item DequeueInternal() override;
    bool IsEmpty() const override;

private:
    void siftUp(size_t slot);
    void siftDown(size_t slot);

    std::vector<Item> heap;
    mutable std::mutex lockObject;
};

} // namespace Veltra::Core
