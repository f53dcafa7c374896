#pragma once

#include "Engine/Base/Delegate.h"

#include <string>

namespace Veltra::Core {

/// What `UI_Alert` shows. Its callbacks run when it is gone, so they may open the next alert.
struct AlertArgs {
    std::string TextTitle;
    std::string TextBtnSure;
    std::string TextDescribe;
    /// Runs after the callback of the button itself.
    Action<> OnSureOrCloseClick;
    Action<> OnCloseClick;
    Action<> OnSureClick;
    bool HideCloseBtn = false;
};

} // namespace Veltra::Core
