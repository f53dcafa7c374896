/*
 * Fits both cameras to one centred viewport on enabling, at the start and whenever the screen's
 * size changes.
 */
#include "AOT/Adapter/UISafeAreaAdapter.h"

#include "Engine/Render/Screen.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Ui/Canvas.h"

namespace Veltra::AOT {

VELTRA_REGISTER(UISafeAreaAdapter)

void UISafeAreaAdapter::OnEnable()
{
    // Also catches a resize that comes after this frame's OnUpdate. Both share one watch, so each
    // change is fitted once.
    Canvas::WillRender().Add({this, &UISafeAreaAdapter::followScreen});
    fitViewports();
}

void UISafeAreaAdapter::OnDisable()
{
    Canvas::WillRender().Remove({this, &UISafeAreaAdapter::followScreen});
}

void UISafeAreaAdapter::followScreen()
{
    if (_screenSize.TakeChange())
        fitViewports();
}

void UISafeAreaAdapter::fitViewports()
{
    if (!uiCamera || !Core::UI::ScreenFit::HasScreen())
        return;

    const Vector2 screen = Screen::Size();
    const float screenAspect = isPortraitScreen ? screen.y / screen.x : screen.x / screen.y;
    aspectRatio = std::max(screenAspect, MIN_ASPECT);

    // A portrait screen of 1080 x 1920 has an aspect of 1.78 against 2.17, so the share is 0.82
    // and each bar 0.09. From MIN_ASPECT upwards the share is 1 and the bars vanish.
    const float share = screenAspect / aspectRatio;
    const float bar = (1 - share) / 2;
    const Rect viewport = isPortraitScreen ? Rect{bar, 0, share, 1} : Rect{0, bar, 1, share};
    uiCamera->SetViewport(viewport);
    if (envCamera)
        envCamera->SetViewport(viewport);
}

} // namespace Veltra::AOT
