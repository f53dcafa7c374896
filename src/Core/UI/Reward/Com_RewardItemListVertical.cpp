/*
 * Makes the component its scroll list's delegate on waking, so the template must assign
 * `scroller`.
 */
#include "Core/UI/Reward/Com_RewardItemListVertical.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(Com_RewardItemListVertical)

void Com_RewardItemListVertical::OnWake()
{
    scroller->SetDelegate(this);
}

} // namespace Veltra::Core
