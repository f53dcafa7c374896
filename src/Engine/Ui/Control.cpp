/*
 * Keeps a pressed flag from pointer events and turns it, with the control's own switch, into a
 * tint on the target graphic.
 */
#include "Engine/Ui/Control.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Graphic.h"

namespace Veltra {

VELTRA_REGISTER(Control)

void Control::SetInteractable(bool interactable)
{
    m_Interactable = interactable;
    // Switching off drops a press, and switching on again does not bring it back.
    setPressed(_isPressed && interactable);
}

bool Control::AcceptsInput() const
{
    return IsActiveAndEnabled() && m_Interactable && CanvasGroup::AllowsInteraction(*Owner());
}

Ref<Graphic> Control::TargetGraphic() const
{
    return m_TargetGraphic ? m_TargetGraphic : Owner()->GetComponent<Graphic>();
}

void Control::OnPointerDown(const PointerEvent&)
{
    setPressed(AcceptsInput());
}

void Control::OnPointerUp(const PointerEvent&)
{
    setPressed(false);
}

void Control::OnPointerExit(const PointerEvent&)
{
    setPressed(false);
}

void Control::OnEnable()
{
    showState();
}

void Control::OnDisable()
{
    // Without this, a control disabled under a finger would come back pressed.
    setPressed(false);
}

void Control::OnFieldsChanged()
{
    showState();
}

void Control::setPressed(bool isPressed)
{
    _isPressed = isPressed;
    showState();
}

void Control::showState()
{
    // The disabled tint wins over the pressed one. Only the control's own switch counts here, not
    // the canvas groups.
    if (const Ref<Graphic> target = TargetGraphic())
        target->SetTint(!m_Interactable ? m_DisabledTint : _isPressed ? m_PressedTint : Color::White());
}

} // namespace Veltra
