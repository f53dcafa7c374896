/*
 * Fades the loading overlay in and out; `Init` must come first, since it sets the overlay up and
 * switches it off.
 */
#include "Core/Window/WindowLoading.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Veltra::Core {

VELTRA_REGISTER(WindowLoading)

void WindowLoading::Init()
{
    initOverlay("Top", 32767);
    Owner()->SetActive(false);
}

void WindowLoading::Show()
{
    Owner()->SetActive(true);
    // Keeps the alpha that an unfinished fade-out has reached.
    setShown(_canvasGroup->Alpha(), true);
    Tweens::Fade(_canvasGroup, 1, fadeInDuration).WithDelay(showDelay);
}

void WindowLoading::Hide()
{
    // Drops a fade-in that still waits for its delay and would otherwise start after the hide.
    Tweens::KillAll(_canvasGroup);
    const auto switchOff = [this] {
        _canvasGroup->SetBlocksRaycasts(false);
        Owner()->SetActive(false);
    };
    Tweens::Fade(_canvasGroup, 0, fadeOutDuration).OnComplete({this, switchOff});
}

} // namespace Veltra::Core
