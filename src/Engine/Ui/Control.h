#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Veltra {

class Graphic;

/// The base of buttons, toggles and input fields. It tints its target graphic while it is pressed or switched off.
class Control : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerExitHandler {
public:
    /// Its own switch.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);

    /// Whether it reacts now: active, enabled, interactable, and allowed to by the canvas groups above it.
    bool AcceptsInput() const;

    /// The graphic that is tinted: the one on its own object unless another is set.
    Ref<Graphic> TargetGraphic() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    /// An override of any of these calls the base.
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

private:
    void setPressed(bool isPressed);
    void showState();

    bool m_Interactable = true;
    Ref<Graphic> m_TargetGraphic;
    Color m_PressedTint{0.78f, 0.78f, 0.78f, 1};
    Color m_DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool _isPressed = false;

    VELTRA_COMPONENT(Control, Component, m_Interactable, m_TargetGraphic, m_PressedTint, m_DisabledTint)
};

} // namespace Veltra
