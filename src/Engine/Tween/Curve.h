#pragma once

#include "Engine/Base/Fields.h"
#include "Engine/Tween/Ease.h"

#include <vector>

namespace Veltra {

struct CurveKey {
    float Time = 0;
    float Value = 0;
    /// How the value travels from the key before to this one.
    Ease Easing = Ease::Linear;

    VELTRA_FIELDS(CurveKey, (), Time, Value, Easing)
};

/// A number that changes over time: a custom ease, or one channel of an animation clip.
struct Curve {
    /// In order of time.
    std::vector<CurveKey> Keys;

    /// The straight line from (0, 0) to (1, 1).
    static Curve Linear() { return {{{0, 0}, {1, 1}}}; }

    /// Outside its keys the curve stays at the nearest one. Without keys it is 0.
    float Evaluate(float time) const;

    VELTRA_FIELDS(Curve, (), Keys)
};

} // namespace Veltra
