/*
 * Keeps one root for the whole UI and, on waking and on each change of screen size, sets which
 * side its canvas scaler matches.
 */
#include "AOT/Adapter/UIRootCtrl.h"

#include "Engine/Base/RunState.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::AOT {

using namespace Core::UI;

namespace {

RunState<Ref<UIRootCtrl>> instance;

} // namespace

VELTRA_REGISTER(UIRootCtrl)

Ref<UIRootCtrl> UIRootCtrl::I()
{
    return *instance;
}

void UIRootCtrl::OnWake()
{
    if (*instance) {
        // Leaves before the scaler is touched, so a duplicate cannot alter the settings of the
        // root in use.
        Owner()->Destroy();
        return;
    }
    *instance = this;
    // The reference resolution must be the same size that IsNarrowScreen compares with below.
    if (_canvasScalerUIRoot)
        _canvasScalerUIRoot->SetReferenceResolution(_designResolution);
    UpdateCanvasScaler();
}

void UIRootCtrl::OnUpdate()
{
    if (_screenSize.TakeChange())
        UpdateCanvasScaler();
}

void UIRootCtrl::UpdateCanvasScaler()
{
    if (!_canvasScalerUIRoot || !ScreenFit::HasScreen())
        return;
    const bool isNarrow = ScreenFit::IsNarrowScreen(_designResolution);
    _canvasScalerUIRoot->SetMatchWidthOrHeight(isNarrow ? _narrowScreenMatch : _wideScreenMatch);
}

} // namespace Veltra::AOT
