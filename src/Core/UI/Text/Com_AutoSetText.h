#pragma once

#include "Engine/Scene/Component.h"

namespace Veltra::Core::UI {

/// Assigns the label on its object its own text again when it wakes. A text that was typed into a template thereby gets
/// the current language's font, and has its links and inline images parsed.
class Com_AutoSetText : public Component {
protected:
    void OnWake() override;

private:
    VELTRA_COMPONENT(Com_AutoSetText, Component)
};

} // namespace Veltra::Core::UI
