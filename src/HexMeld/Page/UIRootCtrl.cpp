#include "HexMeld/Page/UIRootCtrl.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::HexMeld {

using namespace Core::UI;

VELTRA_REGISTER_AS(UIRootCtrl, "HexMeld.UIRootCtrl")

void UIRootCtrl::Apply()
{
    if (!_scaler || !ScreenFit::HasScreen())
        return;
    _scaler->SetReferenceResolution(_designResolution);
    _scaler->SetMatchWidthOrHeight(ScreenFit::IsNarrowScreen(_designResolution) ? 0 : 1);
}

void UIRootCtrl::OnWake()
{
    _scaler = Core::SceneObjectExtension::GetOrAddComponent<CanvasScaler>(Owner());
    Apply();
}

void UIRootCtrl::OnUpdate()
{
    if (_screenSize.TakeChange())
        Apply();
}

} // namespace Veltra::HexMeld
