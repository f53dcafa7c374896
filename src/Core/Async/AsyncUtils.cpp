/*
 * Drives both ForEach templates with one loop that hands out indexes, awaits each step and pauses
 * between batches.
 */
#include "Core/Async/AsyncUtils.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Async/Wait.h"

namespace Veltra::Core {

Task<> AsyncUtils::WaitFrames(int32_t frameCount)
{
    for (int32_t frame = 0; frame < frameCount; ++frame)
        co_await NextFrame();
}

Task<> AsyncUtils::forEach(Names names, size_t count, Step step, int32_t batchSize, int32_t waitFrames)
{
    if (count == 0)
        co_return;
    if (!step) {
        VLOG_ERROR(Format("AsyncUtils.{0}: {1}为空", names.Operation, names.Action));
        co_return;
    }
    // Zero would divide by zero in the modulo below, and a negative size would turn into a huge
    // size_t.
    if (batchSize <= 0) {
        VLOG_WARNING(Format("AsyncUtils.{0}: batchSize必须大于0，使用默认值1", names.Operation));
        batchSize = 1;
    }
    if (waitFrames < 0) {
        VLOG_WARNING(Format("AsyncUtils.{0}: waitFrames不能小于0，使用默认值1", names.Operation));
        waitFrames = 1;
    }

    // Five items in batches of 2 wait at done 2, 4 and 5; the second test catches the short last
    // batch.
    for (size_t done = 0; done < count;) {
        co_await step(done++);
        if (done % static_cast<size_t>(batchSize) == 0 || done == count)
            co_await WaitFrames(waitFrames);
    }
}

} // namespace Veltra::Core
