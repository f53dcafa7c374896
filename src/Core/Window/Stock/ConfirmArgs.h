#pragma once

#include "Engine/Base/Delegate.h"

#include <optional>
#include <string>

namespace Veltra::Core {

/// What `UI_Confirm` shows. Texts left unset read "Confirm", "Sure" and "Cancel"; empty ones stay empty.
struct ConfirmArgs {
    std::optional<std::string> TextTitle;
    std::string TextDescribe;
    std::optional<std::string> TextBtnSure;
    std::optional<std::string> TextBtnCancel;
    Action<> OnCancelClick;
    Action<> OnSureClick;
    /// The close button confirms; without this it cancels.
    bool CloseUseSureCallback = false;
};

} // namespace Veltra::Core
