#pragma once

#include "Core/UI/ScreenFit.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Raycaster.h"

namespace Veltra::AOT {

/// Scales the root canvas so that the whole design fits any screen: by its width on a screen that is narrower than the
/// design, else by its height.
class UIRootCtrl : public Component {
public:
    /// The first one that woke; any later one destroys its object.
    static Ref<UIRootCtrl> I();

    const Ref<Transform>& TransUIRoot() const { return _transUIRoot; }
    const Ref<Canvas>& CanvasUIRoot() const { return _canvasUIRoot; }
    const Ref<CanvasScaler>& GetCanvasScaler() const { return _canvasScalerUIRoot; }
    const Ref<Raycaster>& GraphicRaycaster() const { return _graphicRaycasterUIRoot; }
    float DesignAspectRatio() const { return _designResolution.y / _designResolution.x; }

    /// Runs by itself whenever the screen's size changes.
    void UpdateCanvasScaler();

private:
    void OnWake() override;
    void OnUpdate() override;

    Ref<Transform> _transUIRoot;
    Ref<Canvas> _canvasUIRoot;
    Ref<CanvasScaler> _canvasScalerUIRoot;
    Ref<Raycaster> _graphicRaycasterUIRoot;
    Vector2 _designResolution = Core::UI::ScreenFit::DesignSize;
    float _narrowScreenMatch = 0;
    float _wideScreenMatch = 1;
    Core::UI::ScreenFit::SizeWatch _screenSize;

    VELTRA_COMPONENT(UIRootCtrl, Component, _transUIRoot, _canvasUIRoot, _canvasScalerUIRoot, _graphicRaycasterUIRoot,
                     _designResolution, _narrowScreenMatch, _wideScreenMatch)
};

} // namespace Veltra::AOT
