#pragma once

#include "Engine/Base/Enum.h"

namespace Veltra::Core {

/// Chooses the mixer group that a sound plays through.
enum class AudioChannel : int32_t { Sound, Priority, Music, Ambient };
VELTRA_ENUM(AudioChannel, Sound, Priority, Music, Ambient)

} // namespace Veltra::Core
