#pragma once

#include "Core/Animation/AnimTarget.h"
#include "Engine/Async/Task.h"

#include <optional>
#include <string>

/// One-line plays on an object or a component. A missing target plays nothing, and its `onComplete` runs at once. An
/// empty name throws `ArgumentError`.
namespace Veltra::Core::AnimationExtensions {

/// `onComplete` runs once, at the next finish of any clip on the object.
void PlayAnim(const AnimTarget& target, const std::string& animName, bool loop = false, Action<> onComplete = nullptr);

/// A template, so that a closure without captures is not taken for the loop switch.
template <std::convertible_to<Action<>> Callback>
void PlayAnim(const AnimTarget& target, const std::string& animName, Callback onComplete)
{
    PlayAnim(target, animName, false, Action<>(std::move(onComplete)));
}

/// A start outside 0..1 is ignored.
void PlayAnim(const AnimTarget& target, const std::string& animName, bool loop, float normalizedStartTime);

/// Answers the name of the clip that finished; none when the play is stopped or skipped, or the object is missing or
/// gets destroyed.
Task<std::optional<std::string>> PlayAnimAsync(AnimTarget target, std::string animName);

/// Whether the object's `Animator` or `SimpleAnimation` has the clip. Logs nothing, and ignores a player's manual
/// clips.
bool HasAnimClip(const AnimTarget& target, const std::string& clipName);

} // namespace Veltra::Core::AnimationExtensions
