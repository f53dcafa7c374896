#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Ui/Control.h"

namespace Veltra {

/// A check box: a click turns it on or off, and its check mark shows while it is on.
class Toggle : public Control, public IPointerClickHandler {
public:
    /// Raised by every change, whether the player or `SetIsOn` made it.
    DelegateList<bool> OnValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool isOn);

    void SetCheckMark(Ref<Graphic> checkMark);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnFieldsChanged() override;

private:
    void showValue();

    bool m_IsOn = false;
    Ref<Graphic> m_CheckMark;

    VELTRA_COMPONENT(Toggle, Control, m_IsOn, m_CheckMark)
};

} // namespace Veltra
