#pragma once

#include "Engine/Async/TaskState.h"
#include "Engine/Base/Errors.h"

namespace Veltra {

template <class T = void>
class Task;

template <class T>
class CompletionSource;

namespace Detail {

template <class T>
struct TaskPromise;

void LogFailureWhenDone(TaskState& state);

} // namespace Detail

/// Work that has been started and ends with a value, an error or a cancellation (`CancelledError`).
///
/// A coroutine that returns a `Task` runs at once up to its first wait, and resumes on the main thread. It takes
/// its arguments by value, is never a capturing lambda, and checks its `Ref`s after every `co_await`. As a member
/// of a component, or of any `enable_shared_from_this` class, it keeps its object's memory while it is under way.
///
/// A task may be copied and awaited any number of times, always with the same outcome, and dropping it does not
/// stop the work. A coroutine whose wait can never end, or that still waits at shutdown, is dropped where it
/// stands: its locals are destroyed and nothing more of it runs.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    /// A task that has already succeeded: `Task<>::Completed()`, `Task<int>::Completed(7)`.
    template <class... Value>
    static Task Completed(Value&&... value)
    {
        Task task(std::make_shared<State>());
        if constexpr (!std::is_void_v<T>)
            task._state->Value.emplace(std::forward<Value>(value)...);
        task._state->Finish();
        return task;
    }

    static Task Failed(std::exception_ptr error)
    {
        Task task(std::make_shared<State>());
        task._state->Finish(std::move(error));
        return task;
    }

    bool IsDone() const { return _state->IsDone(); }
    bool IsSucceeded() const { return IsDone() && !_state->Failure(); }
    bool IsCancelled() const { return IsCancellation(Failure()); }

    /// The error that ended it, a cancellation included; null while it runs and after a success.
    std::exception_ptr Failure() const { return IsDone() ? _state->Failure() : nullptr; }

    /// A copy of the value of a task that is done, or its error thrown. A value that cannot be copied is moved out.
    T Result() const
    {
        if (!IsDone())
            throw InvalidOperationError("The task is not done yet.");
        if (_state->Failure())
            std::rethrow_exception(_state->Failure());
        if constexpr (std::is_copy_constructible_v<T>)
            return *_state->Value;
        else if constexpr (!std::is_void_v<T>)
            return std::move(*_state->Value);
    }

    /// Fire and forget: a failure other than a cancellation is logged.
    void Forget() const { Detail::LogFailureWhenDone(*_state); }

    /// Calls `callback` once the task is done, at once if it is. An exception from it is logged.
    void WhenDone(Action<> callback) const { _state->WhenDone(std::move(callback)); }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Result(); }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        return _state->AddWaiter(*waiter.promise().State);
    }

private:
    using State = Detail::ValueState<T>;
    friend promise_type;
    friend CompletionSource<T>;

    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

namespace Detail {

template <class T>
struct ReturningPromise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) { this->State->Value.emplace(std::move(value)); }
};

template <>
struct ReturningPromise<void> : PromiseBase<void> {
    using PromiseBase<void>::PromiseBase;
    void return_void() {}
};

template <class T>
struct TaskPromise : ReturningPromise<T> {
    using ReturningPromise<T>::ReturningPromise;

    Task<T> get_return_object()
    {
        this->State->AttachFrame(std::coroutine_handle<TaskPromise>::from_promise(*this));
        return Task<T>(this->State);
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { _failure = std::current_exception(); }

    std::suspend_never final_suspend() noexcept
    {
        this->State->Finish(std::move(_failure));
        return {};
    }

private:
    std::exception_ptr _failure;
};

} // namespace Detail
} // namespace Veltra
