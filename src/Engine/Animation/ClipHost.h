#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Veltra {

struct FrameSystem;

/// What `Animator` and `SimpleAnimation` share: a list of clips, of which one at a time plays on the component's
/// object, on scaled time. Disabling the component ends the play and leaves the object as it stands.
class ClipHost : public Component {
public:
    /// Entries may be null.
    std::vector<std::shared_ptr<AnimationClip>> Clips;

    /// The first clip of that name; null when there is none.
    virtual std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;

    /// Plays the clip from its start, which shows at once. On a component that is not active and enabled, the play
    /// waits until it is. An unknown name logs a warning, changes nothing and answers false.
    bool Play(std::string_view name);

    bool IsPlaying() const { return _isPlaying; }

    /// The clip that plays or played last; null before the first.
    const std::shared_ptr<AnimationClip>& CurrentClip() const { return _clip; }

protected:
    /// What plays on enabling, unless a play is waiting. May be null.
    virtual std::shared_ptr<AnimationClip> startClip() const = 0;

    /// Runs in each frame in which the host is busy, before the clip moves on.
    virtual void beforeAdvance() {}

    /// Has `beforeAdvance` run in the next animation phase, even if nothing plays.
    void requestAdvance();

    void OnEnable() override;
    void OnDisable() override;

private:
    static const FrameSystem _system;

    void begin(std::shared_ptr<AnimationClip> clip);
    void advance();
    void sample();
    bool isBusy() const { return IsActiveAndEnabled() && (_isPlaying || _isAdvanceRequested); }

    std::shared_ptr<AnimationClip> _clip;
    float _time = 0;
    bool _isPlaying = false;
    bool _isAdvanceRequested = false;

    VELTRA_COMPONENT(ClipHost, Component, Clips)
};

} // namespace Veltra
