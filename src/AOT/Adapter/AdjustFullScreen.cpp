/*
 * Refits an image to the canvas through ScreenFit at the start, or one frame later when
 * _delayExecute is set, and again in any late update that finds a new screen size.
 */
#include "AOT/Adapter/AdjustFullScreen.h"

#include "Engine/Async/Wait.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Transform.h"

namespace Veltra::AOT {

VELTRA_REGISTER(AdjustFullScreen)

void AdjustFullScreen::Execute()
{
    Core::UI::ScreenFit::CoverCanvas(*GetTransform(), _imageSize, _justFullScreen);
}

void AdjustFullScreen::OnStart()
{
    // Consumes the starting size, so that the first late update does not fit for it again.
    _screenSize.TakeChange();
    if (_delayExecute)
        executeNextFrame().Forget();
    else
        Execute();
}

Task<> AdjustFullScreen::executeNextFrame()
{
    co_await NextFrame(DestructionToken());
    Execute();
}

void AdjustFullScreen::OnLateUpdate()
{
    if (_screenSize.TakeChange())
        Execute();
}

} // namespace Veltra::AOT
