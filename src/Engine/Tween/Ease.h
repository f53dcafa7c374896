#pragma once

#include "Engine/Base/Enum.h"

namespace Veltra {

/// How a change is spread over its time. "In" starts slowly, "Out" ends slowly, and "Back" overshoots.
/// `Hold` keeps the start value until the very end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    Hold,
};
VELTRA_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack,
            OutBack, Hold)

/// The share of a change that is done at `progress`: exactly 0 up to 0, and exactly 1 from 1 on.
float ApplyEase(Ease ease, float progress);

} // namespace Veltra
