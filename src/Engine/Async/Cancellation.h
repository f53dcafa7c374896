#pragma once

#include "Engine/Base/Delegate.h"

#include <atomic>
#include <memory>

namespace Veltra {

/// Tells work that it is no longer wanted. The default token is never cancelled. Any thread may ask
/// `IsCancelled`; the rest belongs to the main thread.
class CancellationToken {
public:
    bool IsCancelled() const { return _state && _state->IsCancelled; }

    /// Throws `CancelledError`.
    void ThrowIfCancelled() const;

    /// Calls `callback` on cancellation, at once if that has happened. Unregister it when the work ends first.
    void Register(const Action<>& callback) const;
    void Unregister(const Action<>& callback) const;

    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationSource;

    struct State {
        std::atomic<bool> IsCancelled = false;
        DelegateList<> Callbacks;
    };

    std::shared_ptr<State> _state;
};

/// Copies share one token. Dropping the source cancels nothing.
class CancellationSource {
public:
    CancellationSource() { _token._state = std::make_shared<CancellationToken::State>(); }

    const CancellationToken& Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }

    /// Runs the registered callbacks before it returns; an exception from one is logged.
    void Cancel() const;

    bool operator==(const CancellationSource&) const = default;

private:
    CancellationToken _token;
};

} // namespace Veltra
