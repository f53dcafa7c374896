/*
 * Tracks coroutine frames and who waits for which task. One lock guards the outcomes, the waiter
 * lists and the shared registries; coroutines and callbacks run outside it, because they call back
 * into these methods. A task that ends goes through `Finish` and then `ReleaseWaiters`, which
 * resumes the waiters on the calling thread. One that can no longer end goes through `Abandon`,
 * which queues its waiting coroutines for `DropAbandonedFrames`.
 */
#include "Engine/Async/TaskState.h"

#include "Engine/Base/Log.h"

#include <map>
#include <mutex>

namespace Veltra::Detail {
namespace {

/// A task may start on another thread before it switches to the main one, so what tasks share is locked.
struct Shared {
    std::mutex Lock;
    uint64_t LastFrameNumber = 0;
    // Keyed by a rising number, so the last entry is the newest frame. The pointers own nothing;
    // `DetachFrame` removes them.
    std::map<uint64_t, TaskState*> Frames;
    std::vector<std::shared_ptr<TaskState>> Abandoned;
};

// Never destroyed: a static completion source may be dropped later than this would be.
Shared& shared()
{
    static Shared& all = *new Shared;
    return all;
}

} // namespace

void TaskState::Finish(std::exception_ptr failure)
{
    const std::lock_guard guard(shared().Lock);
    _failure = std::move(failure);
    _isDone = true;
}

std::vector<TaskState::Waiter> TaskState::takeWaiters()
{
    const std::lock_guard guard(shared().Lock);
    return std::exchange(_waiters, {});
}

// Works through a stack of its own instead of recursing, so a long chain of awaiting tasks does
// not deepen the call stack. Waiters go in reversed and come out in order: with A and B waiting,
// and C waiting for A, the order is A, C, B. This state is read only at the start, so a waiter may
// drop the last reference to it.
void TaskState::ReleaseWaiters()
{
    std::vector<Waiter> due;
    const auto schedule = [&due](std::vector<Waiter> waiters) {
        due.insert(due.end(), std::make_move_iterator(waiters.rbegin()), std::make_move_iterator(waiters.rend()));
    };

    schedule(takeWaiters());
    while (!due.empty()) {
        const Waiter waiter = std::move(due.back());
        due.pop_back();
        if (waiter.Callback) {
            RunGuarded(waiter.Callback);
        } else {
            waiter.Coroutine->runFrame();
            if (waiter.Coroutine->IsDone())
                schedule(waiter.Coroutine->takeWaiters());
        }
    }
}

bool TaskState::AddWaiter(TaskState& coroutine)
{
    const std::lock_guard guard(shared().Lock);
    // Checked under the lock that `Finish` takes, so a task that ends just before this is not
    // missed. False lets the coroutine go on without suspending.
    if (_isDone)
        return false;
    // Nothing would ever resume this coroutine, and it cannot be destroyed while it is suspending,
    // so it is queued.
    if (_isAbandoned)
        shared().Abandoned.push_back(coroutine.shared_from_this());
    else
        _waiters.push_back({.Coroutine = coroutine.shared_from_this()});
    return true;
}

void TaskState::WhenDone(Action<> callback)
{
    {
        const std::lock_guard guard(shared().Lock);
        if (!_isDone) {
            if (!_isAbandoned)
                _waiters.push_back({.Callback = std::move(callback)});
            return;
        }
    }
    RunGuarded(callback);
}

void TaskState::Abandon()
{
    // Must be declared before the guard: locals are destroyed in reverse order, and the lock is
    // not recursive.
    std::vector<Waiter> waiters;
    const std::lock_guard guard(shared().Lock);
    if (_isDone)
        return;
    _isAbandoned = true;
    // The callbacks die after the lock is given up: what they hold may abandon further tasks.
    waiters.swap(_waiters);
    for (Waiter& waiter : waiters)
        if (waiter.Coroutine)
            shared().Abandoned.push_back(std::move(waiter.Coroutine));
}

void TaskState::AttachFrame(std::coroutine_handle<> frame)
{
    const std::lock_guard guard(shared().Lock);
    _frame = frame;
    _frameNumber = ++shared().LastFrameNumber;
    shared().Frames.emplace(_frameNumber, this);
}

void TaskState::DetachFrame()
{
    {
        const std::lock_guard guard(shared().Lock);
        _frame = nullptr;
        shared().Frames.erase(_frameNumber);
    }
    // Outside the block, because `Abandon` takes the lock itself. After a normal end it does
    // nothing.
    Abandon();
}

void TaskState::runFrame()
{
    if (!_frame)
        return;
    // While this is set, `Stop` only leaves its mark, and the frame is destroyed after the step.
    // `_frame` is tested again because `DetachFrame` may have cleared it meanwhile.
    _isRunning = true;
    _frame.resume();
    _isRunning = false;
    if (_isStopped && _frame)
        std::exchange(_frame, nullptr).destroy();
}

void TaskState::Resume()
{
    const auto pin = shared_from_this();
    runFrame();
    if (IsDone())
        ReleaseWaiters();
}

void TaskState::Stop()
{
    // Destroying the frame may release the last other reference to this state.
    const auto pin = shared_from_this();
    _isStopped = true;
    if (_frame && !_isRunning)
        std::exchange(_frame, nullptr).destroy();
}

void TaskState::DropAbandonedFrames()
{
    // Repeats until the queue stays empty, because destroying a frame's locals can abandon further
    // tasks.
    for (;;) {
        std::vector<std::shared_ptr<TaskState>> abandoned;
        {
            const std::lock_guard guard(shared().Lock);
            if (shared().Abandoned.empty())
                return;
            abandoned.swap(shared().Abandoned);
        }
        for (const auto& coroutine : abandoned)
            coroutine->Stop();
    }
}

void TaskState::DropAllFrames()
{
    // Newest first, because a called coroutine may refer to the locals of the one that awaits it.
    for (;;) {
        TaskState* newest = nullptr;
        {
            const std::lock_guard guard(shared().Lock);
            if (shared().Frames.empty())
                break;
            newest = shared().Frames.rbegin()->second;
            // Removed here already, so that the loop moves on even if `Stop` has to leave a
            // running frame in place.
            shared().Frames.erase(newest->_frameNumber);
        }
        newest->Stop();
    }
    DropAbandonedFrames();
}

size_t TaskState::FrameCount()
{
    const std::lock_guard guard(shared().Lock);
    return shared().Frames.size();
}

} // namespace Veltra::Detail
