#pragma once

#include "Core/UI/Text/LabelPressForwarder.h"
#include "Core/UI/Text/TextProBase.h"

namespace Veltra::Core::UI {

/// Hands presses on a label and its images to its inline image part, which adds it.
using InlineImageClickHandler =
    LabelPressForwarder<&TextProBase::InlineImageExtend, &TextInlineImageExtend::TryClickAtPosition>;

} // namespace Veltra::Core::UI
