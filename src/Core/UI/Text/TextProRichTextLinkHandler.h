#pragma once

#include "Core/UI/Text/LabelPressForwarder.h"
#include "Core/UI/Text/TextProBase.h"

namespace Veltra::Core::UI {

/// Hands presses on a label to its link part, which adds it.
using TextProRichTextLinkHandler =
    LabelPressForwarder<&TextProBase::RichTextLinkExtend, &TextRichTextLinkExtend::TryGetLinkAtPosition>;

} // namespace Veltra::Core::UI
