#pragma once

#include "Core/UI/ScreenFit.h"
#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

namespace Veltra::AOT {

/// Makes a background cover the whole screen, wherever its parent lies; see `ScreenFit::CoverCanvas`.
class AdjustFullScreen : public Component {
public:
    /// Runs by itself at the start and whenever the screen's size changes.
    virtual void Execute();

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Task<> executeNextFrame();

    Vector2 _imageSize = Core::UI::ScreenFit::DesignSize;
    bool _justFullScreen = false;
    bool _delayExecute = false;
    Core::UI::ScreenFit::SizeWatch _screenSize;

    VELTRA_COMPONENT(AdjustFullScreen, Component, _imageSize, _justFullScreen, _delayExecute)
};

} // namespace Veltra::AOT
