#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/CompletionSource.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Host/Time.h"

#include <vector>

// Waits on the frame loop. Unless a phase is named they end in a frame's update, before the components have
// theirs, in the order they began. A cancellation is noticed there too, and ends the wait with `CancelledError`.
namespace Veltra {

/// Ends in the next frame.
Task<> NextFrame(CancellationToken token = {});

/// Ends the next time the loop reaches `phase`, which may still be in this frame.
Task<> NextPhase(FramePhase phase, CancellationToken token = {});

/// Ends in the first later frame in which `seconds` have passed on `clock`.
Task<> Delay(float seconds, Clock clock = Clock::Scaled, CancellationToken token = {});

/// Asks `isReady` at once and then every frame. An exception from it fails the wait.
Task<> WaitUntil(Delegate<bool()> isReady, CancellationToken token = {});

/// Ends when all have succeeded, or as soon as one fails, with its error.
template <class T>
Task<> WhenAll(const std::vector<Task<T>>& tasks)
{
    const CompletionSource<> all;
    const auto remaining = std::make_shared<size_t>(tasks.size());
    if (tasks.empty())
        all.TrySetResult();
    for (const Task<T>& task : tasks) {
        task.WhenDone([all, remaining, task] {
            if (task.Failure() || --*remaining == 0)
                all.TrySetError(task.Failure());
        });
    }
    return all.GetTask();
}

template <class... More>
Task<> WhenAll(Task<> first, More... more)
{
    return WhenAll(std::vector<Task<>>{std::move(first), std::move(more)...});
}

/// Ends as `task` does, or at once when `token` is cancelled. The work behind `task` is not stopped.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token)
{
    const CompletionSource<T> source;
    const Action<> cancel = [source] { source.TrySetCancelled(); };
    token.Register(cancel);
    task.WhenDone([source, task, token, cancel] {
        token.Unregister(cancel);
        source.TrySetFrom(task);
    });
    return source.GetTask();
}

namespace Detail {
void ResumeWaits(FramePhase phase);
}

} // namespace Veltra
