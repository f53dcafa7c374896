#pragma once

#include "Core/UI/ScreenFit.h"
#include "Engine/Scene/Component.h"

namespace Veltra::HexMeld {

/// Makes a page's background cover the screen; see `ScreenFit::CoverCanvas`. Templates call it
/// "HexMeld.AdjustFullScreen".
class AdjustFullScreen : public Component {
public:
    /// Runs by itself in the first frame, or with `_delayExecute` in the second, and whenever the screen's size
    /// changes.
    void Execute();

private:
    void OnLateUpdate() override;

    Vector2 _imageSize = Core::UI::ScreenFit::DesignSize;
    bool _justFullScreen = false;
    bool _delayExecute = true;
    bool _isFirstFrame = true;
    Core::UI::ScreenFit::SizeWatch _screenSize;

    VELTRA_COMPONENT(AdjustFullScreen, Component, _imageSize, _justFullScreen, _delayExecute)
};

} // namespace Veltra::HexMeld
