/*
 * Builds a sequence as a tween state without a step, whose duration starts at 0 and grows with its
 * parts. Each call changes that shared state and returns another handle to it, not a copy.
 */
#include "Engine/Tween/Sequence.h"

#include "Engine/Tween/TweenState.h"

namespace Veltra {

Sequence::Sequence() : Tween(TweenState::Start(0, nullptr)) {}

Sequence Sequence::Then(const Tween& part) const
{
    _state->AddPart(part._state, TweenState::Placement::AfterAll);
    return *this;
}

Sequence Sequence::Alongside(const Tween& part) const
{
    _state->AddPart(part._state, TweenState::Placement::WithLast);
    return *this;
}

Sequence Sequence::ThenWait(float seconds) const
{
    return Then(Tween(TweenState::Start(seconds, nullptr)));
}

} // namespace Veltra
