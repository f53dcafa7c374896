#pragma once

#include "Engine/Input/InputEvent.h"

#include <string_view>

namespace Veltra {

/// Receives what is typed while its object has the focus (`EventSystem::SetFocus`).
struct IKeyboardHandler {
    virtual ~IKeyboardHandler() = default;
    virtual void OnText(std::string_view text) = 0;
    virtual void OnKey(EditKey key) = 0;
    virtual void OnFocusLost() = 0;
};

} // namespace Veltra
