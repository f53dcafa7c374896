#pragma once

#include "Engine/Async/Task.h"

#include <cstdint>
#include <vector>

namespace Veltra::Core {

/// Spreads work over frames. Main thread only.
class AsyncUtils {
public:
    /// Calls `action` for each item in order, and lets `waitFrames` frames pass after each batch, the last one too.
    /// A failure ends the loop and fails the task. An empty action is logged and does nothing; a batch size below 1
    /// or a negative wait is logged and counts as 1.
    template <class T>
    static Task<> ForEachWithFrames(std::vector<T> items, std::type_identity_t<Action<const T&>> action,
                                    int32_t batchSize = 1, int32_t waitFrames = 1)
    {
        const auto step = [&](size_t index) {
            action(items[index]);
            return Task<>::Completed();
        };
        co_await forEach({"ForEachWithFrames", "action"}, items.size(), action ? Step(step) : nullptr, batchSize,
                         waitFrames);
    }

    /// The same, awaiting each item's task before the next item.
    template <class T>
    static Task<> ForEachAsyncWithFrames(std::vector<T> items,
                                         std::type_identity_t<Delegate<Task<>(const T&)>> asyncAction,
                                         int32_t batchSize = 1, int32_t waitFrames = 1)
    {
        const auto step = [&](size_t index) { return asyncAction(items[index]); };
        co_await forEach({"ForEachAsyncWithFrames", "asyncAction"}, items.size(), asyncAction ? Step(step) : nullptr,
                         batchSize, waitFrames);
    }

    static Task<> WaitFrames(int32_t frameCount);

private:
    using Step = Delegate<Task<>(size_t)>;

    /// For log lines.
    struct Names {
        const char* Operation;
        const char* Action;
    };

    static Task<> forEach(Names names, size_t count, Step step, int32_t batchSize, int32_t waitFrames);
};

} // namespace Veltra::Core
