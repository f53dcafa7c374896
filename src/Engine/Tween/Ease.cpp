/*
 * Maps linear progress to eased progress. The curved shapes are written once, in their "in" form,
 * and `out` and `inOut` derive the rest by mirroring.
 */
#include "Engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Veltra {

namespace {

using Shape = float (*)(float);

float sine(float t)
{
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float quad(float t)
{
    return t * t;
}

float cubic(float t)
{
    return t * t * t;
}

float back(float t)
{
    // With this value the curve dips to about -0.1 near t = 0.42 before it climbs to 1; `out`
    // turns that into a peak near 1.1.
    constexpr float tenPercentOvershoot = 1.70158f;
    return t * t * ((tenPercentOvershoot + 1) * t - tenPercentOvershoot);
}

float out(Shape in, float t)
{
    return 1 - in(1 - t);
}

float inOut(Shape in, float t)
{
    // Two half-size copies that meet at 0.5. With `quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float ApplyEase(Ease ease, float progress)
{
    // The ends are settled here, which is also what lets `Hold` arrive at 1.
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;

    switch (ease) {
    case Ease::Linear:
        return progress;
    case Ease::InSine:
        return sine(progress);
    case Ease::OutSine:
        return out(sine, progress);
    case Ease::InOutSine:
        return inOut(sine, progress);
    case Ease::InQuad:
        return quad(progress);
    case Ease::OutQuad:
        return out(quad, progress);
    case Ease::InOutQuad:
        return inOut(quad, progress);
    case Ease::InCubic:
        return cubic(progress);
    case Ease::OutCubic:
        return out(cubic, progress);
    case Ease::InOutCubic:
        return inOut(cubic, progress);
    case Ease::InBack:
        return back(progress);
    case Ease::OutBack:
        return out(back, progress);
    case Ease::Hold:
        return 0;
    }
    return progress;
}

} // namespace Veltra
