/*
 * Keeps the pending waits in one list per frame phase and polls a list each time `ResumeWaits` is
 * called for its phase, removing those that have ended. A wait ends through its source, with
 * success, a cancellation or the exception that its condition threw.
 */
#include "Engine/Async/Wait.h"

#include "Engine/Base/RunState.h"

#include <array>

namespace Veltra {
namespace {

struct Wait {
    Delegate<bool()> IsReady;
    CancellationToken Token;
    CompletionSource<> Source;

    /// True when the wait has ended.
    bool Poll() const
    {
        try {
            Token.ThrowIfCancelled();
            // Without a condition, as from `NextPhase`, the first poll ends the wait. The token is
            // asked before this, so a cancellation wins over a condition that holds.
            if (IsReady && !IsReady())
                return false;
        } catch (...) {
            return Source.TrySetError(std::current_exception());
        }
        return Source.TrySetResult();
    }
};

struct Waits {
    std::array<std::vector<Wait>, FramePhaseCount> ByPhase;
    /// Swapped with a phase's list while that is walked, so that a frame of waiting allocates nothing.
    std::vector<Wait> Walked;
};
RunState<Waits> waits;

Task<> enqueue(FramePhase phase, Wait wait)
{
    if (wait.Token.IsCancelled())
        return Task<>::Failed(std::make_exception_ptr(CancelledError()));
    return waits->ByPhase[static_cast<size_t>(phase)].emplace_back(std::move(wait)).Source.GetTask();
}

} // namespace

Task<> NextFrame(CancellationToken token)
{
    return Delay(0, Clock::Unscaled, std::move(token));
}

Task<> NextPhase(FramePhase phase, CancellationToken token)
{
    return enqueue(phase, {.Token = std::move(token)});
}

Task<> Delay(float seconds, Clock clock, CancellationToken token)
{
    // The frame test keeps a delay of 0 from ending in the frame it began: begun in frame 10, it
    // ends in frame 11 at the earliest.
    const auto isOver = [clock, deadline = Time::Now(clock) + seconds, began = Time::FrameCount()] {
        return Time::FrameCount() > began && Time::HasReached(clock, deadline);
    };
    return enqueue(FramePhase::Update, {isOver, std::move(token)});
}

Task<> WaitUntil(Delegate<bool()> isReady, CancellationToken token)
{
    Wait wait{std::move(isReady), std::move(token)};
    return wait.Poll() ? wait.Source.GetTask() : enqueue(FramePhase::Update, std::move(wait));
}

void Detail::ResumeWaits(FramePhase phase)
{
    std::vector<Wait>& waiting = waits->ByPhase[static_cast<size_t>(phase)];
    if (waiting.empty())
        return;
    std::vector<Wait>& walked = waits->Walked;
    // Polling can run code that begins new waits. They land in the phase's list, now empty, and
    // not in the vector being walked, and are first polled the next time round.
    walked.swap(waiting);
    std::erase_if(walked, [](const Wait& wait) { return wait.Poll(); });
    // Waits that began during the walk go behind the older ones.
    std::move(waiting.begin(), waiting.end(), std::back_inserter(walked));
    waiting.clear();
    // The survivors return to the phase, and `Walked` is left empty, as the next call needs it.
    walked.swap(waiting);
}

} // namespace Veltra
