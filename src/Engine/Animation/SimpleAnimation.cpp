/*
 * Adds to `ClipHost` a default clip, which is found by name ahead of the listed ones and starts on
 * enabling if `PlayOnWake` is set.
 */
#include "Engine/Animation/SimpleAnimation.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra {

VELTRA_REGISTER(SimpleAnimation)

std::shared_ptr<AnimationClip> SimpleAnimation::FindClip(std::string_view name) const
{
    return DefaultClip && DefaultClip->Name() == name ? DefaultClip : ClipHost::FindClip(name);
}

std::shared_ptr<AnimationClip> SimpleAnimation::startClip() const
{
    return PlayOnWake ? DefaultClip : nullptr;
}

} // namespace Veltra
