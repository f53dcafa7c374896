#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Base/Delegate.h"
#include "Engine/Base/Ref.h"
#include "Engine/Tween/Curve.h"
#include "Engine/Tween/Ease.h"

#include <memory>

namespace Veltra {

class TweenState;

/// A handle to a change over time; the functions of Tweens.h start one. Main thread only.
///
///     Tweens::Scale(icon, {1.2f, 1.2f, 1}, 0.2f).WithEase(Ease::OutBack).OnComplete({this, &Card::onGrown});
///
/// A tween runs by itself, whether or not a handle is kept, until it completes or is killed. Copies refer to the
/// same tween. On an empty handle, or after the end, every operation does nothing.
///
/// Callbacks may start and kill tweens. An exception from one is logged; one from a setter also kills its tween.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    /// `Ease::OutQuad` unless set. A sequence has no ease: its parts keep their own.
    Tween WithEase(Ease ease) const;
    /// The curve's keys are stretched over the duration; its values are the share of the change that is done.
    Tween WithEase(Curve curve) const;

    /// Start values are read when the delay is over.
    Tween WithDelay(float seconds) const;

    /// Makes it independent of the time scale.
    Tween WithUnscaledTime(bool isUnscaled = true) const;

    /// Files it under `target` for `Tweens::KillAll`. It is killed when the target is destroyed.
    Tween WithTarget(Ref<Object> target) const;

    /// Kills it when `owner` is destroyed.
    Tween LinkedTo(Ref<Object> owner) const;

    /// Of these two exactly one is called, once, and the tween is no longer active by then. Setting one again
    /// replaces it.
    Tween OnComplete(Action<> callback) const;
    Tween OnKill(Action<> callback) const;

    /// True until it ends, also while it is delayed or paused.
    bool IsActive() const;

    void Pause() const;
    void Resume() const;

    /// Ends it where it stands, at once.
    void Kill() const;

    /// To await: ends with the tween, after its callback. True when it completed, false when it was killed.
    Task<bool> Ended() const;

private:
    friend class Sequence;

    std::shared_ptr<TweenState> _state;
};

} // namespace Veltra
