#pragma once

#include "Engine/Animation/ClipHost.h"
#include "Engine/Base/OrderedMap.h"

#include <string>

namespace Veltra {

/// Keeps its object in one of several states. Each clip is a state of the same name, which `Play` or a trigger
/// enters.
class Animator : public ClipHost {
public:
    /// Entered on enabling; empty for none.
    std::string StartState;

    /// The state that each trigger enters. A trigger that is not listed enters the state of its own name.
    OrderedMap<std::string, std::string> Triggers;

    /// Takes effect in the next animation phase, unless it is reset first. Of several, the last one set wins.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);

protected:
    std::shared_ptr<AnimationClip> startClip() const override;
    void beforeAdvance() override;

private:
    std::vector<std::string> _setTriggers;

    VELTRA_COMPONENT(Animator, ClipHost, StartState, Triggers)
};

} // namespace Veltra
