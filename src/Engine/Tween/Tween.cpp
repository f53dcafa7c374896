/*
 * Forwards the calls on a handle to the shared `TweenState`. Setters go through `withOption`,
 * which writes one field of the options and returns a handle to the same tween, so calls can be
 * chained.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Tween/TweenState.h"

namespace Veltra {

namespace {

using Options = TweenState::Options;

template <class T>
Tween withOption(const std::shared_ptr<TweenState>& state, T Options::* option, T value)
{
    // An empty handle and an ended tween both give null here, so the value is dropped without an
    // error.
    if (Options* options = state ? state->GetOptions() : nullptr)
        options->*option = std::move(value);
    return Tween(state);
}

} // namespace

Tween Tween::WithEase(Ease ease) const
{
    // A custom curve with keys takes precedence over `Easing`, so an earlier one has to be emptied
    // for this ease to show.
    return withOption(_state, &Options::Easing, ease).WithEase(Curve());
}

Tween Tween::WithEase(Curve curve) const
{
    return withOption(_state, &Options::CustomEasing, std::move(curve));
}

Tween Tween::WithDelay(float seconds) const
{
    return withOption(_state, &Options::Delay, std::max(0.0f, seconds));
}

Tween Tween::WithUnscaledTime(bool isUnscaled) const
{
    return withOption(_state, &Options::IsUnscaled, isUnscaled);
}

Tween Tween::WithTarget(Ref<Object> target) const
{
    return withOption(_state, &Options::Target, std::move(target));
}

Tween Tween::LinkedTo(Ref<Object> owner) const
{
    return withOption(_state, &Options::Owner, std::move(owner));
}

Tween Tween::OnComplete(Action<> callback) const
{
    return withOption(_state, &Options::OnComplete, std::move(callback));
}

Tween Tween::OnKill(Action<> callback) const
{
    return withOption(_state, &Options::OnKill, std::move(callback));
}

bool Tween::IsActive() const
{
    return _state && _state->IsActive();
}

void Tween::Pause() const
{
    withOption(_state, &Options::IsPaused, true);
}

void Tween::Resume() const
{
    withOption(_state, &Options::IsPaused, false);
}

void Tween::Kill() const
{
    if (_state)
        _state->Kill();
}

Task<bool> Tween::Ended() const
{
    // An empty handle yields a finished task, so awaiting it does not hang.
    return _state ? _state->Ended() : Task<bool>::Completed(false);
}

} // namespace Veltra
