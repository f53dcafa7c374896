#pragma once

#include "Engine/Base/Enum.h"

namespace Veltra::Core::UI {

/// How many colours run from the top of each character to its bottom. `OneColor` leaves the label's own.
enum class GradientType { OneColor = 0, TwoColor = 1, ThreeColor = 2 };
VELTRA_ENUM(GradientType, OneColor, TwoColor, ThreeColor)

} // namespace Veltra::Core::UI
