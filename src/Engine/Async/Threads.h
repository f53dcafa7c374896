#pragma once

#include "Engine/Async/CompletionSource.h"

namespace Veltra {

bool IsMainThread();

/// Runs `work` on the main thread at the start of the next frame, in the order posted. Any thread may post.
/// Work that has not run by shutdown is dropped.
void PostToMainThread(Action<> work);

/// `co_await SwitchToMainThread()` goes on at once on the main thread, and from another thread in the next frame.
struct SwitchToMainThread {
    bool await_ready() const { return IsMainThread(); }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        PostToMainThread([state = waiter.promise().State] { state->Resume(); });
    }
};

enum class Lane {
    /// Any of a few worker threads.
    Parallel,
    /// One thread, strictly in the order asked: for writes and reads that must not overtake each other.
    Ordered,
};

namespace Detail {
void PostToWorker(Lane lane, Action<> work);
void FinishBackgroundWork();
void RunPostedWork();
} // namespace Detail

/// Runs `work` on a worker thread, where it must leave the scene alone. Its result or error arrives on the main
/// thread. Shutdown waits for all work that was asked for.
template <class Work, class T = std::invoke_result_t<Work&>>
Task<T> RunInBackground(Work work, Lane lane = Lane::Parallel)
{
    const CompletionSource<T> source;
    Detail::PostToWorker(lane, [source, work = std::move(work)]() mutable {
        const Task<T> done = [](Work& run) -> Task<T> { co_return run(); }(work);
        PostToMainThread([source, done] { source.TrySetFrom(done); });
    });
    return source.GetTask();
}

} // namespace Veltra
