#pragma once

#include "Core/UI/ScreenFit.h"
#include "Engine/Render/Camera.h"

namespace Veltra::AOT {

/// Narrows the cameras' viewports, leaving bars at both sides, on a screen that is less elongated than `MIN_ASPECT`.
class UISafeAreaAdapter : public Component {
public:
    static constexpr float MIN_ASPECT = 13.0f / 6;

    /// May be none.
    Ref<Camera> envCamera;
    Ref<Camera> uiCamera;
    bool isPortraitScreen = true;

    /// The viewport's long side over its short one.
    float AspectRatio() const { return aspectRatio; }

private:
    void OnEnable() override;
    void OnStart() override { fitViewports(); }
    void OnUpdate() override { followScreen(); }
    void OnDisable() override;

    void followScreen();
    void fitViewports();

    Core::UI::ScreenFit::SizeWatch _screenSize;
    float aspectRatio = 0;

    VELTRA_COMPONENT(UISafeAreaAdapter, Component, envCamera, uiCamera, isPortraitScreen)
};

} // namespace Veltra::AOT
