/*
 * The kinds of update that a gateway answer can call for.
 */
#pragma once

#include "Engine/Base/Enum.h"

namespace Veltra::AOT {

enum class HotUpdateType : int32_t { None, Force, HotFix, Recommend };
VELTRA_ENUM(HotUpdateType, None, Force, HotFix, Recommend)

} // namespace Veltra::AOT
