#include "HexMeld/Page/AdjustFullScreen.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Transform.h"

namespace Veltra::HexMeld {

VELTRA_REGISTER_AS(AdjustFullScreen, "HexMeld.AdjustFullScreen")

void AdjustFullScreen::Execute()
{
    Core::UI::ScreenFit::CoverCanvas(*GetTransform(), _imageSize, _justFullScreen);
}

void AdjustFullScreen::OnLateUpdate()
{
    const bool isWaiting = std::exchange(_isFirstFrame, false) && _delayExecute;
    if (!isWaiting && _screenSize.TakeChange())
        Execute();
}

} // namespace Veltra::HexMeld
