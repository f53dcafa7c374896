#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

namespace Veltra {

/// Scales the root canvas on its object with the screen, so that a screen designed for one resolution fits any.
/// Changes take effect at once.
class CanvasScaler : public Component {
public:
    Vector2 ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vector2 resolution);

    /// 0 keeps the canvas as wide as the reference, 1 as high; values between blend the two scales geometrically.
    float MatchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);

    /// The screen pixels for each UI unit on a canvas that covers `pixels`.
    float ScaleFor(Vector2 pixels) const;

protected:
    void OnEnable() override;

private:
    void fitCanvas();

    Vector2 m_ReferenceResolution{1080.0f, 1920.0f};
    float m_MatchWidthOrHeight = 0.0f;

    VELTRA_COMPONENT(CanvasScaler, Component, m_ReferenceResolution, m_MatchWidthOrHeight)
};

} // namespace Veltra
