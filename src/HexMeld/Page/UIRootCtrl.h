#pragma once

#include "Core/UI/ScreenFit.h"
#include "Engine/Ui/CanvasScaler.h"

namespace Veltra::HexMeld {

/// Makes the whole design of a page fit the screen when the page is a root canvas; under another canvas the page has
/// that one's scale. Templates call it "HexMeld.UIRootCtrl".
class UIRootCtrl : public Component {
public:
    /// Runs by itself whenever the screen's size changes.
    void Apply();

private:
    void OnWake() override;
    void OnUpdate() override;

    Vector2 _designResolution = Core::UI::ScreenFit::DesignSize;
    Ref<CanvasScaler> _scaler;
    Core::UI::ScreenFit::SizeWatch _screenSize;

    VELTRA_COMPONENT(UIRootCtrl, Component, _designResolution)
};

} // namespace Veltra::HexMeld
