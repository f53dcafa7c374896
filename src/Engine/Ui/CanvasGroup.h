#pragma once

#include "Engine/Scene/Component.h"

namespace Veltra {

/// Fades the graphics on and beneath its object, and switches their input off. Nested groups combine; a disabled group
/// does nothing. No change here rebuilds a mesh.
class CanvasGroup : public Component {
public:
    /// Whether every group on `object` and above it is interactable.
    static bool AllowsInteraction(const SceneObject& object);

    /// Within 0..1. Transparent graphics are still hit.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);

    /// When off, buttons and other controls beneath do not react, though pointers still hit them.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    /// When off, pointers pass through everything beneath.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;

    VELTRA_COMPONENT(CanvasGroup, Component, m_Alpha, m_Interactable, m_BlocksRaycasts)
};

} // namespace Veltra
