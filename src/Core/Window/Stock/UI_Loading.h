#pragma once

#include "Core/UI/Text/TextPro.h"
#include "Core/Window/WindowBase.h"
#include "Core/Window/WindowBindComponent.h"

namespace Veltra::Core {

class LoadingBindComponent : public WindowBindComponent {
public:
    Ref<UI::TextPro> TxtTip;

    VELTRA_COMPONENT(LoadingBindComponent, WindowBindComponent, TxtTip)
};

/// A spinner over the dimmed screen. Its data is the tip below the spinner, read once, when it awakes.
class UI_Loading : public WindowBase {
public:
    static WindowOptionsAttribute DeclareOptions() { return {.SortingLayerName = "Top", .WinOpenSoundName = ""}; }

    const Ref<LoadingBindComponent>& UIComp() const { return _uiComp; }

protected:
    void OnAwake() override;

private:
    Ref<LoadingBindComponent> _uiComp;
    std::string _tipStr;
};

} // namespace Veltra::Core
