/*
 * Advances the tweens frame by frame and ends them. `Running` owns the list and updates the tweens
 * that are in no sequence; `update` adds the frame's time and `seek` turns it into progress,
 * applies the step and passes the time on to the parts. A part therefore has no clock of its own.
 * Completion and killing both go through `end`, which takes effect once.
 */
#include "Engine/Tween/TweenState.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Host/Time.h"

#include <limits>

namespace Veltra {

namespace {

/// Summed frame times may fall short of a duration by their rounding.
constexpr double RoundingSlack = 1e-6;

// A reference that was never set does not count as destroyed, so tweens without a target or owner
// live on.
bool isDestroyed(const Ref<Object>& object)
{
    return !object.IsNone() && !object;
}

} // namespace

struct TweenState::Running {
    static RunState<Running> Instance;
    static const FrameSystem System;

    std::vector<std::shared_ptr<TweenState>> All;

    ~Running()
    {
        // Ends the tweens without calling `OnComplete` or `OnKill`. The list is taken out first,
        // so that nothing set off by the release can disturb the loop.
        for (const auto& tween : std::exchange(All, {}))
            tween->release();
    }

    void Update()
    {
        // By index, and only up to the present count: callbacks add tweens, which begin in the next frame.
        for (size_t i = 0, count = All.size(); i < count; ++i)
            if (All[i]->runsByItself())
                All[i]->update();
        // Besides ended tweens this drops those that became parts, which their sequence now owns.
        std::erase_if(All, [](const auto& tween) { return !tween->runsByItself(); });
    }
};

RunState<TweenState::Running> TweenState::Running::Instance;

const FrameSystem TweenState::Running::System{FramePhase::Animation, [] {
                                                  if (Running* running = Instance.IfMade())
                                                      running->Update();
                                              }};

std::shared_ptr<TweenState> TweenState::Start(float duration, Tweens::StepMaker makeStep)
{
    auto tween = std::make_shared<TweenState>();
    tween->_duration = std::max(0.0f, duration);
    tween->_makeStep = std::move(makeStep);
    // This entry keeps the tween alive when the caller drops its handle.
    Running::Instance->All.push_back(tween);
    return tween;
}

std::vector<std::shared_ptr<TweenState>> TweenState::Find(const Ref<Object>& target)
{
    // The result holds its own references, so callers can kill what it lists while callbacks
    // change the running list.
    std::vector<std::shared_ptr<TweenState>> found;
    if (target.IsNone())
        return found;
    for (const auto& tween : Running::Instance->All)
        if (tween->runsByItself() && tween->involves(target))
            found.push_back(tween);
    return found;
}

int TweenState::RunningCount()
{
    // A sequence counts as one, however many parts it has.
    return static_cast<int>(std::ranges::count_if(Running::Instance->All, &TweenState::runsByItself));
}

void TweenState::AddPart(const std::shared_ptr<TweenState>& part, Placement placement)
{
    // Comparing with `outermost()` keeps a sequence from being added to itself or to one of its
    // own parts. `_elapsed` also grows during a delay, so a tween that is already waiting is
    // refused too.
    if (!part || !part->runsByItself() || part->_elapsed > 0 || part == outermost())
        throw ArgumentError("A part of a sequence must be a tween that has not begun and is in no sequence.");
    // The part is killed rather than left to run alone outside the ended sequence.
    if (_hasEnded)
        return part->Kill();

    // Parts of 0.2 s, 0.1 s and 0.4 s added with `AfterAll` start at 0, 0.2 and 0.3. Another of
    // 0.4 s added `WithLast` starts at 0.3 as well, and the duration stays 0.7.
    const double start = placement == Placement::WithLast && !_parts.empty() ? _parts.back().Start : _duration;
    _duration = std::max(_duration, start + part->_options.Delay + part->_duration);
    _parts.push_back({start, part});
    // From here on the part no longer runs by itself. The link is weak because the sequence
    // already owns the part.
    part->_sequence = weak_from_this();
}

void TweenState::Kill()
{
    if (!_hasEnded)
        outermost()->end(false);
}

bool TweenState::involves(const Ref<Object>& target) const
{
    return _options.Target == target ||
           std::ranges::any_of(_parts, [&](const Part& part) { return part.State->involves(target); });
}

bool TweenState::isOrphaned() const
{
    return isDestroyed(_options.Target) || isDestroyed(_options.Owner) ||
           std::ranges::any_of(_parts, [](const Part& part) { return part.State->isOrphaned(); });
}

std::shared_ptr<TweenState> TweenState::outermost()
{
    const auto sequence = _sequence.lock();
    return sequence ? sequence->outermost() : shared_from_this();
}

void TweenState::update()
{
    // Checked before the pause, so that a paused tween also goes when its target or owner does.
    if (isOrphaned())
        return Kill();
    // Pause and unscaled time are read only here, so on a part they have no effect: the sequence's
    // settings count.
    if (_options.IsPaused)
        return;

    _elapsed += _options.IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
    try {
        seek(_elapsed);
    } catch (...) {
        Log::Exception();
        Kill();
    }
}

void TweenState::seek(double time)
{
    // `time` counts from the tween's own start, delay included.
    time -= _options.Delay;
    if (_hasEnded || time < -RoundingSlack)
        return;
    // Checked again because a part that ran earlier in this pass may have destroyed this one's
    // target.
    if (isOrphaned())
        return Kill();

    // With a duration of 0 this is true at once, so the division below is not reached.
    const bool isOver = time >= _duration - RoundingSlack;
    if (_makeStep)
        applyStep(isOver ? 1 : static_cast<float>(time / _duration));
    for (size_t i = 0; i < _parts.size(); ++i) {
        // A copy, since a callback that kills this sequence empties the list.
        const Part part = _parts[i];
        // Infinity makes the parts finish before their sequence does, whatever rounding has done
        // to their times. Parts that have already ended ignore the call.
        part.State->seek(isOver ? std::numeric_limits<double>::infinity() : time - part.Start);
    }
    if (isOver)
        end(true);
}

void TweenState::applyStep(float progress)
{
    // Made on first use, after the delay and any earlier parts, so that it reads the start values
    // of that moment.
    if (!_step)
        _step = _makeStep();

    // Progress is stretched over the span of the keys: with keys from 0 to 2, a progress of 0.25
    // samples the curve at 0.5.
    const auto& keys = _options.CustomEasing.Keys;
    _step(keys.empty()
              ? ApplyEase(_options.Easing, progress)
              : _options.CustomEasing.Evaluate(Tweens::Between(keys.front().Time, keys.back().Time, progress)));
}

void TweenState::end(bool hasCompleted)
{
    if (_hasEnded)
        return;

    // Taken out before `release`, which would otherwise end the parts without their callbacks. On
    // completion they have normally ended already, and `end` returns early for them.
    const std::vector<Part> parts = std::move(_parts);
    // Released before the callback runs, so the callback sees an inactive tween; the local copy
    // keeps the callback itself alive meanwhile.
    const Options options = release();
    for (const Part& part : parts)
        part.State->end(false);
    RunGuarded([&] { (hasCompleted ? options.OnComplete : options.OnKill).CallIfSet(); });
    _outcome.TrySetResult(hasCompleted);
}

TweenState::Options TweenState::release()
{
    _hasEnded = true;
    _makeStep = nullptr;
    _step = nullptr;
    for (const Part& part : std::exchange(_parts, {}))
        part.State->release();
    return std::exchange(_options, {});
}

} // namespace Veltra
