#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Ease.h"

namespace Veltra::Core {

class TouchListener;

/// Scales an element while it is pressed, and back to 1, whatever its scale was before. The object must have its
/// `TouchListener` by the time this starts.
class TouchScale : public Component {
public:
    bool EnableScale = true;
    /// None means its own transform.
    Ref<Transform> Target;
    float PressedScale = 1.05f;
    /// Unscaled seconds.
    float ScaleDuration = 0.05f;
    Ease ScaleEase = Ease::OutBack;
    bool ResetToOneOnDisable = true;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<Transform> resolveTarget() const { return Target ? Target : GetTransform(); }
    void onPress(const Ref<SceneObject>&);
    void onRelease(const Ref<SceneObject>&);
    void tweenTo(float scale);
    void resetScale();

    Ref<TouchListener> _listener;
    bool _isPressed = false;

    VELTRA_COMPONENT(TouchScale, Component, EnableScale, Target, PressedScale, ScaleDuration, ScaleEase,
                     ResetToOneOnDisable)
};

} // namespace Veltra::Core
