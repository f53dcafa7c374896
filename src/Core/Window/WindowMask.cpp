/*
 * Dims what lies behind a window and passes on the clicks that land there. `Init` must run before
 * the other methods, because it sets up the overlay and the click handler they use. `_isShowing`
 * records the latest show or hide, which lets the caller choose between an instant show and a
 * fade.
 */
#include "Core/Window/WindowMask.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Core/Window/MaskClickHandler.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Veltra::Core {

VELTRA_REGISTER(MaskClickHandler)
VELTRA_REGISTER(WindowMask)

void WindowMask::Init()
{
    initOverlay("UI", 0);
    _clickHandler = SceneObjectExtension::GetOrAddComponent<MaskClickHandler>(Owner());
}

void WindowMask::SetSortingLayerName(const std::string& layerName, const std::string&)
{
    _canvas->SetSortingLayerName(layerName);
}

void WindowMask::SetSortingOrder(int32_t order, const std::string&)
{
    _canvas->SetSortingOrder(order);
}

void WindowMask::SetClickCallback(Action<> onClick)
{
    // The manager sets the callback again after stack changes, so without this the old ones would
    // pile up.
    _clickHandler->Release();
    _clickHandler->OnClick.Add(std::move(onClick));
}

void WindowMask::HideMask()
{
    _isShowing = false;
    setShown(0, false);
}

void WindowMask::ShowMask()
{
    _isShowing = true;
    setShown(1, true);
}

void WindowMask::ShowMaskAnim()
{
    _isShowing = true;
    setShown(0, true);
    Tweens::Fade(_canvasGroup, 1, animDuration);
}

} // namespace Veltra::Core
