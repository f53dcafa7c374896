/*
 * Shortens common plays to a single call on top of AnimationBuilder. Each play first settles a
 * missing target, then builds and starts. The async form turns the player's finish and stop events
 * into one result that can be awaited.
 */
#include "Core/Animation/AnimationExtensions.h"

#include "Core/Animation/AnimationSystem.h"
#include "Engine/Async/Wait.h"

namespace Veltra::Core::AnimationExtensions {

void PlayAnim(const AnimTarget& target, const std::string& animName, bool loop, Action<> onComplete)
{
    if (!target.Object)
        return onComplete.CallIfSet();

    AnimationBuilder& builder = AnimationSystem::Create(target).WithAnimName(animName).WithLoop(loop);
    // OnFinished is once by default, so a looping clip calls back after its first cycle only.
    if (onComplete)
        builder.OnFinished([onComplete](const std::string&) { onComplete(); });
    builder.Play();
}

void PlayAnim(const AnimTarget& target, const std::string& animName, bool loop, float normalizedStartTime)
{
    if (!target.Object)
        return;

    AnimationBuilder& builder = AnimationSystem::Create(target).WithAnimName(animName).WithLoop(loop);
    // The builder throws outside this range, so other values must not reach it.
    if (normalizedStartTime >= 0 && normalizedStartTime <= 1)
        builder.WithNormalizedStartTime(normalizedStartTime);
    builder.Play();
}

Task<std::optional<std::string>> PlayAnimAsync(AnimTarget target, std::string animName)
{
    const Ref<SceneObject> obj = target.Object;
    if (!obj)
        co_return std::nullopt;

    const CompletionSource<std::optional<std::string>> outcome;
    // A destroyed player clears its listeners without calling them, so the wait needs this token
    // to end then.
    const CancellationToken destruction = obj->DestructionToken();
    const AnimStopHandler onStop = [outcome](const std::string&, bool) { outcome.TrySetResult(std::nullopt); };
    AnimationSystem::Create(obj)
        .WithAnimName(animName)
        .OnFinished([outcome](const std::string& clipName) { outcome.TrySetResult(clipName); })
        .OnStop(onStop)
        .Play();

    std::optional<std::string> finishedClip;
    try {
        finishedClip = co_await WithCancellation(outcome.GetTask(), destruction);
    } catch (const CancelledError&) {
        co_return std::nullopt;
    }
    // The stop listener has no once switch and would stay on the player after a finish, one more
    // for each awaited play.
    if (const auto player = obj ? obj->GetComponent<AnimationPlayer>() : nullptr)
        player->OnStopped().Remove(onStop);
    co_return finishedClip;
}

bool HasAnimClip(const AnimTarget& target, const std::string& clipName)
{
    return AnimationSystem::FindComponentClip(target.Object, clipName) != nullptr;
}

} // namespace Veltra::Core::AnimationExtensions
