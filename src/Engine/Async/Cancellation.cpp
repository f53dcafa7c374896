/*
 * Carries a cancellation from a source to the holders of its tokens through one shared state:
 * first the flag, then the callbacks.
 */
#include "Engine/Async/Cancellation.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Log.h"

namespace Veltra {

void CancellationToken::ThrowIfCancelled() const
{
    if (IsCancelled())
        throw CancelledError();
}

void CancellationToken::Register(const Action<>& callback) const
{
    if (IsCancelled())
        callback();
    else if (_state)
        _state->Callbacks.Add(callback);
}

void CancellationToken::Unregister(const Action<>& callback) const
{
    if (_state)
        _state->Callbacks.Remove(callback);
}

void CancellationSource::Cancel() const
{
    // Only the first call gets past this, so a callback that cancels again does not run the others
    // twice.
    if (_token._state->IsCancelled.exchange(true))
        return;
    // The list is detached before it runs, so callbacks may unregister freely meanwhile.
    if (const auto callbacks = std::exchange(_token._state->Callbacks, {}).Snapshot())
        for (const Action<>& callback : *callbacks)
            RunGuarded(callback);
}

} // namespace Veltra
