#pragma once

#include "Core/UI/Text/TextProBase.h"

namespace Veltra::Core::UI {

/// The label of every window. Give it its text through `UIExtension`, or a key through its localization part.
class TextPro : public TextProBase {
    VELTRA_COMPONENT(TextPro, TextProBase)
};

} // namespace Veltra::Core::UI
