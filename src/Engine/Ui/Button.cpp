/*
 * Raises `OnClick` for a pointer click while the control accepts input.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Ui/Graphic.h"

namespace Veltra {

VELTRA_REGISTER(Button)

void Button::OnPointerClick(const PointerEvent&)
{
    if (AcceptsInput())
        OnClick();
}

} // namespace Veltra
