/*
 * Lets input through only when no enabled group on the way up to the root switches it off.
 */
#include "Engine/Ui/CanvasGroup.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra {

VELTRA_REGISTER(CanvasGroup)

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    for (const SceneObject* step = &object; step; step = step->Parent().Get()) {
        const Ref<CanvasGroup> group = step->GetComponent<CanvasGroup>();
        // A disabled group is passed over, and the walk goes on above it.
        if (group && group->IsEnabled() && !group->m_Interactable)
            return false;
    }
    return true;
}

void CanvasGroup::SetAlpha(float alpha)
{
    m_Alpha = Clamp01(alpha);
}

} // namespace Veltra
