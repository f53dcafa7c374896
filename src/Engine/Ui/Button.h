/*
 * A control that takes pointer clicks and passes them to the listeners of `OnClick`.
 */
#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Ui/Control.h"

namespace Veltra {

class Button : public Control, public IPointerClickHandler {
public:
    DelegateList<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;

    VELTRA_COMPONENT(Button, Control)
};

} // namespace Veltra
