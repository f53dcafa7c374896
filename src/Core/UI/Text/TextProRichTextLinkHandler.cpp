/*
 * Passes the position of each press on a label to that label's link part, ignoring the answer.
 */
#include "Core/UI/Text/TextProRichTextLinkHandler.h"

#include "Core/UI/Text/TextProBase.h"

namespace Veltra::Core::UI {

void TextProRichTextLinkHandler::OnPointerDown(const PointerEvent& event)
{
    if (_textPro)
        _textPro->RichTextLinkExtend().TryGetLinkAtPosition(event.Position);
}

} // namespace Veltra::Core::UI
