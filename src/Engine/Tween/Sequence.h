#pragma once

#include "Engine/Tween/Tween.h"

namespace Veltra {

/// Tweens played one after another, or side by side, as one tween. Add the parts first and the options last:
///
///     Sequence().Then(Tweens::Move(coin, top, 0.2f)).ThenWait(0.1f).Then(Tweens::Move(coin, purse, 0.4f))
///         .Alongside(Tweens::Scale(coin, small, 0.4f)).OnComplete(land);
///
/// A part is a tween that has not begun, with its delay already set; anything else throws `ArgumentError`. It reads
/// its start values when its turn comes and runs on the sequence's clock. Killing a part kills the sequence.
class Sequence : public Tween {
public:
    /// Starts an empty sequence.
    Sequence();

    /// `part` begins when everything added so far has ended.
    Sequence Then(const Tween& part) const;

    /// `part` begins together with what the last `Then` or `ThenWait` added.
    Sequence Alongside(const Tween& part) const;

    Sequence ThenWait(float seconds) const;
};

} // namespace Veltra
