/*
 * Gives each image its own timer, so that images of different rates run side by side in one
 * update.
 */
#include "Core/UI/Text/InlineImageAnimDriver.h"

#include "Engine/Host/Time.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core::UI {

void InlineImageAnimDriver::AddAnimation(Ref<Image> target, std::vector<std::shared_ptr<Sprite>> frames, int32_t fps)
{
    if (!frames.empty() && fps > 0)
        _anims.push_back({std::move(target), std::move(frames), 1 / static_cast<float>(fps)});
}

void InlineImageAnimDriver::OnUpdate()
{
    for (AnimData& anim : _anims) {
        // An inactive image keeps its timer and frame, and goes on from there.
        if (!anim.Target || !anim.Target->Owner()->IsActive())
            continue;
        anim.Timer += Time::Delta();
        if (anim.Timer < anim.FrameInterval)
            continue;
        // Keeps the overshoot: at 10 frames a second, a timer of 0.13 goes on from 0.03.
        anim.Timer -= anim.FrameInterval;
        anim.CurrentFrame = (anim.CurrentFrame + 1) % anim.Frames.size();
        anim.Target->SetSprite(anim.Frames[anim.CurrentFrame]);
    }
}

} // namespace Veltra::Core::UI
