#pragma once

#include "Core/Audio/AudioChannel.h"
#include "Engine/Base/Math.h"

namespace Veltra::Core {

/// How the game wants one sound played, whatever its caller asks for.
struct AudioSoundConfig {
    AudioChannel Channel;
    float Volume;
    bool Loop;

    AudioSoundConfig(AudioChannel channel, float volume, bool loop)
        : Channel(channel), Volume(Clamp01(volume)), Loop(loop)
    {}
};

} // namespace Veltra::Core
