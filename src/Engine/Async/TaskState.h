#pragma once

#include "Engine/Base/Delegate.h"

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

// The machinery under `Task`, `CompletionSource` and `Routine`. Use those.
namespace Veltra::Detail {

/// One outcome and those who wait for it. When a coroutine produces the outcome, this also owns its frame.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    bool IsDone() const { return _isDone; }
    const std::exception_ptr& Failure() const { return _failure; }

    /// Records the outcome. The waiters hear of it in `ReleaseWaiters`.
    void Finish(std::exception_ptr failure = nullptr);

    /// Resumes the waiters, and the waiters of those that finish in turn, in a loop that does not grow the stack.
    void ReleaseWaiters();

    /// Makes `coroutine` wait. False, and no wait, when the outcome is already there.
    bool AddWaiter(TaskState& coroutine);

    /// Calls `callback` when the outcome is there, at once if it is.
    void WhenDone(Action<> callback);

    /// No outcome will ever come, so the coroutines that wait for it are dropped at the end of the frame.
    void Abandon();

    void AttachFrame(std::coroutine_handle<> frame);
    void DetachFrame();
    bool IsUnderWay() const { return _frame && !_isStopped; }

    /// Runs the coroutine on from where it waits, then releases its waiters if it has finished.
    void Resume();

    /// Ends the coroutine where it waits; if it is running, where it next waits.
    void Stop();

    static void DropAbandonedFrames();
    static void DropAllFrames();

    /// Coroutines that are under way, for leak checks.
    static size_t FrameCount();

private:
    struct Waiter {
        std::shared_ptr<TaskState> Coroutine;
        Action<> Callback;
    };

    std::vector<Waiter> takeWaiters();
    void runFrame();

    std::atomic<bool> _isDone = false;
    std::exception_ptr _failure;
    std::vector<Waiter> _waiters;
    bool _isAbandoned = false;

    std::coroutine_handle<> _frame;
    uint64_t _frameNumber = 0;
    bool _isRunning = false;
    bool _isStopped = false;
};

template <class T>
struct ValueState : TaskState {
    std::optional<T> Value;
};

template <>
struct ValueState<void> : TaskState {};

/// What the promises of tasks and routines share.
template <class T>
class PromiseBase {
public:
    PromiseBase() = default;

    /// A member coroutine keeps the memory of its object, so that `this` is sound after every `co_await`.
    template <SharesItself Self, class... Args>
    explicit PromiseBase(Self& self, Args&...) : _pin(self.weak_from_this().lock())
    {}

    ~PromiseBase() { State->DetachFrame(); }

    const std::shared_ptr<ValueState<T>> State = std::make_shared<ValueState<T>>();

private:
    std::shared_ptr<const void> _pin;
};

} // namespace Veltra::Detail
