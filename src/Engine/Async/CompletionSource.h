#pragma once

#include "Engine/Async/Task.h"

namespace Veltra {

/// A task that is ended by hand. Copies share it, any number may wait, and the first answer wins: the `TrySet`
/// calls answer false afterwards. The waiters resume inside the call that answers, in the order they came.
/// Answer on the main thread. When the last copy goes without an answer, the waiting coroutines are dropped.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_producer->State); }
    bool IsDone() const { return _producer->State->IsDone(); }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return TrySetError(nullptr);
    }

    template <class Value = T>
        requires(!std::is_void_v<T>)
    bool TrySetResult(Value&& value) const
    {
        if (IsDone())
            return false;
        _producer->State->Value.emplace(std::forward<Value>(value));
        return TrySetError(nullptr);
    }

    bool TrySetError(std::exception_ptr error) const
    {
        // A waiter may destroy this source.
        const auto state = _producer->State;
        if (state->IsDone())
            return false;
        state->Finish(std::move(error));
        state->ReleaseWaiters();
        return true;
    }

    bool TrySetCancelled() const { return TrySetError(std::make_exception_ptr(CancelledError())); }

    /// Ends it the way that `done`, a task that is done, ended.
    bool TrySetFrom(const Task<T>& done) const
    {
        if constexpr (!std::is_void_v<T>)
            if (done.IsSucceeded())
                return TrySetResult(done.Result());
        return TrySetError(done.Failure());
    }

    /// True for copies of one source.
    bool operator==(const CompletionSource&) const = default;

private:
    struct Producer {
        const std::shared_ptr<Detail::ValueState<T>> State = std::make_shared<Detail::ValueState<T>>();
        ~Producer() { State->Abandon(); }
    };

    std::shared_ptr<Producer> _producer = std::make_shared<Producer>();
};

} // namespace Veltra
