#pragma once

#include "Engine/Base/Math.h"

#include <optional>
#include <string_view>

namespace Veltra {

/// Reads #RGB, #RGBA, #RRGGBB, #RRGGBBAA or a common colour name, in any letter case.
std::optional<Color> ParseColor(std::string_view text);

} // namespace Veltra
