#pragma once

#include "Core/Animation/AnimTarget.h"
#include "Core/Animation/AnimationBuilder.h"

namespace Veltra::Core {

/// Plays clips by name on scene objects. Only a play adds an `AnimationPlayer` to an object: on one that is missing
/// or has no player, the other operations do nothing, or answer false.
class AnimationSystem {
public:
    /// Throws `ArgumentError` for a missing target.
    static AnimationBuilder& Create(const AnimTarget& target);

    static void Pause(const Ref<SceneObject>& obj);
    static void Resume(const Ref<SceneObject>& obj);
    /// Also removes all of the player's listeners.
    static void Stop(const Ref<SceneObject>& obj);
    static void SkipToEnd(const Ref<SceneObject>& obj);

    static void AddPlayFinishedListener(const Ref<SceneObject>& obj, AnimFinishedHandler onFinished,
                                        bool isOnce = true);
    static void AddProgressListener(const Ref<SceneObject>& obj, AnimProgressHandler onProgress);
    static void AddStopListener(const Ref<SceneObject>& obj, AnimStopHandler onStop);
    /// Frames are 1/60 s.
    static void AddTimePointListener(const Ref<SceneObject>& obj, const std::string& animName, int32_t frame,
                                     AnimTimePointHandler onTrigger, bool isOnce = true);

    static bool IsPlaying(const Ref<SceneObject>& obj, const std::string& clipName);

    /// Whether the player lists the clip; it logs one that it does not. See also `AnimationExtensions::HasAnimClip`.
    static bool HasClip(const Ref<SceneObject>& obj, const std::string& clipName);

    /// In seconds, with or without a player; 0 when the object has no such clip.
    static float GetAnimLength(const Ref<SceneObject>& obj, const std::string& clipName);

    /// The clip of the object's `Animator`, or else of its `SimpleAnimation`; null when neither has it.
    static std::shared_ptr<AnimationClip> FindComponentClip(const Ref<SceneObject>& obj, const std::string& clipName);
};

} // namespace Veltra::Core
