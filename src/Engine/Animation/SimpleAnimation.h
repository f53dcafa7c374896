#pragma once

#include "Engine/Animation/ClipHost.h"

namespace Veltra {

/// The legacy animation component: plays clips by name, and has no states or triggers.
class SimpleAnimation : public ClipHost {
public:
    /// Can be played by name like the listed clips.
    std::shared_ptr<AnimationClip> DefaultClip;

    /// Whether the default clip plays each time the component is enabled.
    bool PlayOnWake = true;

    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const override;

protected:
    std::shared_ptr<AnimationClip> startClip() const override;

private:
    VELTRA_COMPONENT(SimpleAnimation, ClipHost, DefaultClip, PlayOnWake)
};

} // namespace Veltra
