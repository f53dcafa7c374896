/*
 * Forwards playback control and listener requests to the `AnimationPlayer` on an object, and
 * answers questions about its clips. The player is looked up afresh on each call and nothing is
 * kept here, so these methods share no state of their own. Clip lengths can also come from the
 * `Animator` or `SimpleAnimation` component, which is why they need no player.
 */
#include "Core/Animation/AnimationSystem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SimpleAnimation.h"

namespace Veltra::Core {

namespace {

Ref<AnimationPlayer> playerOf(const Ref<SceneObject>& obj)
{
    return obj ? obj->GetComponent<AnimationPlayer>() : nullptr;
}

// Null both when the object lacks the `Host` component and when that component does not find the
// clip, so a caller can simply try the next type.
template <class Host>
std::shared_ptr<AnimationClip> clipOf(const SceneObject& obj, const std::string& clipName)
{
    const Ref<Host> host = obj.GetComponent<Host>();
    return host ? host->FindClip(clipName) : nullptr;
}

} // namespace

AnimationBuilder& AnimationSystem::Create(const AnimTarget& target)
{
    return AnimationBuilder::Create(target.Object);
}

void AnimationSystem::Pause(const Ref<SceneObject>& obj)
{
    if (const auto player = playerOf(obj))
        player->Pause();
}

void AnimationSystem::Resume(const Ref<SceneObject>& obj)
{
    if (const auto player = playerOf(obj))
        player->Resume();
}

void AnimationSystem::Stop(const Ref<SceneObject>& obj)
{
    if (const auto player = playerOf(obj))
        player->Stop();
}

void AnimationSystem::SkipToEnd(const Ref<SceneObject>& obj)
{
    if (const auto player = playerOf(obj))
        player->SkipToEnd();
}

// Without a player the handler is dropped, not kept for later: it has to be added once a play has
// given the object its player.
void AnimationSystem::AddPlayFinishedListener(const Ref<SceneObject>& obj, AnimFinishedHandler onFinished, bool isOnce)
{
    if (const auto player = playerOf(obj))
        player->AddFinishedListener(std::move(onFinished), isOnce);
}

void AnimationSystem::AddProgressListener(const Ref<SceneObject>& obj, AnimProgressHandler onProgress)
{
    if (const auto player = playerOf(obj))
        player->OnProgress().Add(std::move(onProgress));
}

void AnimationSystem::AddStopListener(const Ref<SceneObject>& obj, AnimStopHandler onStop)
{
    if (const auto player = playerOf(obj))
        player->OnStopped().Add(std::move(onStop));
}

void AnimationSystem::AddTimePointListener(const Ref<SceneObject>& obj, const std::string& animName, int32_t frame,
                                           AnimTimePointHandler onTrigger, bool isOnce)
{
    if (const auto player = playerOf(obj))
        player->AddTimePointListener(animName, frame, std::move(onTrigger), isOnce);
}

bool AnimationSystem::IsPlaying(const Ref<SceneObject>& obj, const std::string& clipName)
{
    const auto player = playerOf(obj);
    return player && player->IsPlaying() && player->CurrentClipName() == clipName;
}

// Asks the player alone, so an object without one answers false even when `FindComponentClip`
// would find the clip.
bool AnimationSystem::HasClip(const Ref<SceneObject>& obj, const std::string& clipName)
{
    const auto player = playerOf(obj);
    return player && player->GetClip(clipName);
}

float AnimationSystem::GetAnimLength(const Ref<SceneObject>& obj, const std::string& clipName)
{
    if (clipName.empty())
        return 0;

    const auto player = playerOf(obj);
    // A length of 0 from the player does not settle the matter; the search goes on in the
    // components, just as it does without a player.
    if (const float length = player ? player->GetClipLength(clipName) : 0; length > 0)
        return length;
    const auto clip = FindComponentClip(obj, clipName);
    return clip ? clip->Length() : 0;
}

std::shared_ptr<AnimationClip> AnimationSystem::FindComponentClip(const Ref<SceneObject>& obj,
                                                                  const std::string& clipName)
{
    if (!obj || clipName.empty())
        return nullptr;
    // The `Animator` wins when both components have a clip of this name.
    const auto clip = clipOf<Animator>(*obj, clipName);
    return clip ? clip : clipOf<SimpleAnimation>(*obj, clipName);
}

} // namespace Veltra::Core
