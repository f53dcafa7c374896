#pragma once

#include "Core/UI/Text/TextPro.h"
#include "Core/Window/WindowBase.h"
#include "Core/Window/WindowBindComponent.h"

namespace Veltra::Core {

class TipsBindComponent : public WindowBindComponent {
public:
    Ref<UI::TextPro> TxtTxt;

    VELTRA_COMPONENT(TipsBindComponent, WindowBindComponent, TxtTxt)
};

/// A toast that closes by itself and lets taps through. Opening it again replaces its text and restarts its time.
class UI_Tips : public WindowBase {
public:
    /// Its data: the text, and the scaled seconds that it stays. A negative time counts as 0.
    using Tip = std::pair<std::string, float>;

    static WindowOptionsAttribute DeclareOptions()
    {
        return {.IsTransparentWindow = true,
                .IsUseGlobalMask = false,
                .SortingLayerName = "Top",
                .WinOpenSoundName = "",
                .IsUseCloseAnim = true};
    }

    const Ref<TipsBindComponent>& UIComp() const { return _uiComp; }

protected:
    void OnAwake() override;
    void OnShow() override { render(); }
    void OnRefresh() override;
    void OnHide() override { cancelPrevTask(); }
    void OnDestroy() override;

private:
    void render();
    Task<> closeAfter(float duration);
    void cancelPrevTask();

    Ref<TipsBindComponent> _uiComp;
    std::optional<CancellationSource> _cts;
    bool _isAskedForWhileClosing = false;
};

} // namespace Veltra::Core
