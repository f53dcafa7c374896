#pragma once

#include "Core/UI/Text/TextPro.h"
#include "Core/Window/WindowBase.h"
#include "Core/Window/WindowBindComponent.h"

namespace Veltra::AOT {

/// A text that is none shows an English default; an empty one shows as empty.
struct AppNetworkRetryParam {
    std::optional<std::string> TextTitle;
    std::optional<std::string> TextDescribe;
    std::optional<std::string> TextBtnCancel;
    std::optional<std::string> TextBtnRetry;
    Action<> OnCancelClick;
    /// Runs once the window is gone, so it may open it again.
    Action<> OnRetryClick;
};

class AppNetworkRetryBindComponent : public Core::WindowBindComponent {
public:
    Ref<Core::UI::TextPro> TxtTitle;
    Ref<Core::UI::TextPro> TxtDesc;
    Ref<SceneObject> BtnCancel;
    Ref<Core::UI::TextPro> TxtCancelTxt;
    Ref<SceneObject> BtnRetry;
    Ref<Core::UI::TextPro> TxtRetryTxt;

private:
    void OnInit() override;

    VELTRA_COMPONENT(AppNetworkRetryBindComponent, WindowBindComponent, TxtTitle, TxtDesc, BtnCancel, TxtCancelTxt,
                     BtnRetry, TxtRetryTxt)
};

/// Offers a retry after a network problem, for the game's code. Open it with an `AppNetworkRetryParam`.
class UI_AppNetworkRetry : public Core::WindowBase {
public:
    static Core::WindowOptionsAttribute DeclareOptions() { return {.SortingLayerName = "Top"}; }

    const Ref<AppNetworkRetryBindComponent>& UIComp() const { return _uiComp; }

    void OnBtnCancelClick(const Ref<SceneObject>&);
    void OnBtnRetryClick(const Ref<SceneObject>&);

private:
    void OnAwake() override;

    Ref<AppNetworkRetryBindComponent> _uiComp;
    AppNetworkRetryParam mParamData;
};

} // namespace Veltra::AOT
