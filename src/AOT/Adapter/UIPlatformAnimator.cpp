/*
 * Builds a state name from a base name and a platform suffix and plays it, on enabling or on
 * request.
 */
#include "AOT/Adapter/UIPlatformAnimator.h"

#include "AOT/Channel/ChannelData.h"
#include "Core/Animation/AnimationExtensions.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::AOT {

VELTRA_REGISTER(UIPlatformAnimator)

bool UIPlatformAnimator::IsWeChatPlatform()
{
    // Every other client type, including tt_minigame and unknown, gets the app's suffix.
    return ChannelData::GetClientType() == Ability::Account::ClientType::wx_minigame;
}

void UIPlatformAnimator::Play(const std::string& baseStateName)
{
    // The name is empty only when base and suffix both are; nothing is played then.
    if (const std::string stateName = stateNameOf(baseStateName); !stateName.empty())
        Core::AnimationExtensions::PlayAnim(this, stateName, _loop);
}

void UIPlatformAnimator::OnEnable()
{
    if (_playOnEnable)
        Play();
}

std::string UIPlatformAnimator::stateNameOf(const std::string& baseStateName) const
{
    return baseStateName + (IsWeChatPlatform() ? _wxSuffix : _appSuffix);
}

} // namespace Veltra::AOT
