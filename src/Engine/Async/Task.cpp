/*
 * Logs how a task failed when its caller does not wait for it.
 */
#include "Engine/Async/Task.h"

#include "Engine/Base/Log.h"

namespace Veltra {

void Detail::LogFailureWhenDone(TaskState& state)
{
    // The callback holds the state, so the failure can still be read after the last `Task` copy is
    // gone.
    state.WhenDone([pin = state.shared_from_this()] {
        if (pin->Failure() && !IsCancellation(pin->Failure()))
            Log::Exception(pin->Failure());
    });
}

} // namespace Veltra
