#pragma once

#include "Engine/Base/Delegate.h"
#include <cstdint>
#include <string>

namespace Veltra::Bridge {

/// A dialog that the host draws.
struct ShowModalCustomOption {
    std::string Title;
    bool Editable = false;
    std::string Content;
    bool ShowCancelButton = false;
    std::string CancelText;
    std::string ConfirmText;
    std::string CancelColor;
    std::string ConfirmColor;
    /// Takes the index of the button that was tapped.
    Action<int32_t> Callback;
    std::string PlaceholderText;
};

} // namespace Veltra::Bridge
