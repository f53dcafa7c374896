/*
 * Gives an overlay object its own sorted canvas and a group that controls its opacity and input.
 * `initOverlay` must run first, because `setShown` works on the group that it stores.
 */
#include "Core/Window/WindowOverlay.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Raycaster.h"

namespace Veltra::Core {

void WindowOverlay::initOverlay(const std::string& sortingLayerName, int32_t sortingOrder)
{
    using SceneObjectExtension::GetOrAddComponent;

    _canvas = GetOrAddComponent<Canvas>(Owner());
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortingLayerName(sortingLayerName);
    _canvas->SetSortingOrder(sortingOrder);
    GetOrAddComponent<Raycaster>(Owner());
    _canvasGroup = GetOrAddComponent<CanvasGroup>(Owner());
    setShown(0, false);
}

void WindowOverlay::setShown(float alpha, bool blocksInput)
{
    // A fade still running would overwrite the alpha set next.
    Tweens::KillAll(_canvasGroup);
    _canvasGroup->SetAlpha(alpha);
    _canvasGroup->SetBlocksRaycasts(blocksInput);
}

} // namespace Veltra::Core
