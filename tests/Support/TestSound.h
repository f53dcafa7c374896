#pragma once

#include "Engine/Audio/AudioClip.h"

#include <memory>

/// Tones that can be told apart again in the mix.
namespace Veltra::TestSound {

/// A mono sine. Multiples of 60 Hz fill a test frame exactly.
std::shared_ptr<AudioClip> Tone(float hertz, float seconds);

/// How loud that tone was in the last frame's mix: 1 at full volume.
float Level(float hertz);

} // namespace Veltra::TestSound
