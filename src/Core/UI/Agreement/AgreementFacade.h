#pragma once

#include "Core/UI/Agreement/AgreementSetting.h"

namespace Veltra::Core {

/// Shows the game's legal texts, each as a web page or in `UI_Agreement`, as the settings say when it is first shown.
class AgreementFacade {
public:
    static void ShowUser() { Show(AgreementType::User); }
    static void ShowPrivacy() { Show(AgreementType::Privacy); }
    static void ShowChildren() { Show(AgreementType::Children); }
    static void ShowWipeData() { Show(AgreementType::WipeData); }
    static void Hide();

    /// Opens a web page; the launcher sets it.
    static Action<const std::string& /*url*/, const std::string& /*title*/>& OnWebOpener();

private:
    static void Show(AgreementType type);
};

} // namespace Veltra::Core
