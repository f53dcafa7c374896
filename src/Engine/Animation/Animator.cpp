/*
 * Collects triggers between animation phases and, when `ClipHost` calls `beforeAdvance`, plays the
 * state of the newest.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra {

VELTRA_REGISTER(Animator)

void Animator::SetTrigger(const std::string& trigger)
{
    // Moves a repeated trigger to the end: after A, B, A, the last one is A.
    ResetTrigger(trigger);
    _setTriggers.push_back(trigger);
    requestAdvance();
}

void Animator::ResetTrigger(const std::string& trigger)
{
    std::erase(_setTriggers, trigger);
}

std::shared_ptr<AnimationClip> Animator::startClip() const
{
    return StartState.empty() ? nullptr : FindClip(StartState);
}

void Animator::beforeAdvance()
{
    if (_setTriggers.empty())
        return;
    // Emptied before `Play`, so that triggers set by code which the new clip activates stay for
    // the next phase.
    const std::string trigger = std::exchange(_setTriggers, {}).back();
    const std::string* listedState = Triggers.Find(trigger);
    Play(listedState ? *listedState : trigger);
}

} // namespace Veltra
