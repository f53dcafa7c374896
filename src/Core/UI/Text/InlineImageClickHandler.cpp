/*
 * Passes the position of a press to the inline image part of the bound label.
 */
#include "Core/UI/Text/InlineImageClickHandler.h"

#include "Core/UI/Text/TextProBase.h"

namespace Veltra::Core::UI {

void InlineImageClickHandler::OnPointerDown(const PointerEvent& event)
{
    if (_textPro)
        _textPro->InlineImageExtend().TryClickAtPosition(event.Position);
}

} // namespace Veltra::Core::UI
