/*
 * Keeps a check mark in step with an on/off value, which clicks and code change through `SetIsOn`.
 */
#include "Engine/Ui/Toggle.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Ui/Graphic.h"

namespace Veltra {

VELTRA_REGISTER(Toggle)

void Toggle::SetIsOn(bool isOn)
{
    // Stores the value before telling listeners, and stays silent when nothing changed, so a
    // listener may set the same value again without a loop.
    if (std::exchange(m_IsOn, isOn) == isOn)
        return;
    showValue();
    OnValueChanged(isOn);
}

void Toggle::SetCheckMark(Ref<Graphic> checkMark)
{
    m_CheckMark = std::move(checkMark);
    showValue();
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (AcceptsInput())
        SetIsOn(!m_IsOn);
}

void Toggle::OnEnable()
{
    Control::OnEnable();
    showValue();
}

void Toggle::OnFieldsChanged()
{
    Control::OnFieldsChanged();
    showValue();
}

void Toggle::showValue()
{
    if (m_CheckMark)
        m_CheckMark->SetEnabled(m_IsOn);
}

} // namespace Veltra
