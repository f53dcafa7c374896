/*
 * Samples a keyed curve by easing between the two keys around a time.
 */
#include "Engine/Tween/Curve.h"

#include "Engine/Base/Math.h"

#include <algorithm>

namespace Veltra {

float Curve::Evaluate(float time) const
{
    if (Keys.empty())
        return 0;

    const auto next = std::ranges::find_if(Keys, [time](const CurveKey& key) { return key.Time > time; });
    if (next == Keys.begin())
        return next->Value;
    // `next` is strictly later than `time` and this key is not, so the division below never meets
    // a zero span, even when keys share a time.
    const CurveKey& previous = next[-1];
    if (next == Keys.end())
        return previous.Value;

    const float progress = (time - previous.Time) / (next->Time - previous.Time);
    return Lerp(previous.Value, next->Value, ApplyEase(next->Easing, progress));
}

} // namespace Veltra
