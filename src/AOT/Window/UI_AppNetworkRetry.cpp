/*
 * Shows the retry window's texts and passes the player's choice to the callbacks in its parameter.
 * `OnAwake` binds the buttons and then reads the parameter that both click handlers use.
 */
#include "AOT/Window/UI_AppNetworkRetry.h"

#include "Core/Touch/TouchSystem.h"
#include "Core/UI/Text/UIExtension.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::AOT {

using Core::UIExtension::SetText;

VELTRA_REGISTER(AppNetworkRetryBindComponent)

void AppNetworkRetryBindComponent::OnInit()
{
    // The cast to a reference throws if the component sits on another kind of window.
    auto* retry = &dynamic_cast<UI_AppNetworkRetry&>(*window());
    Core::TouchSystem::I()
        .OnClick(BtnRetry, {retry, &UI_AppNetworkRetry::OnBtnRetryClick})
        .OnClick(BtnCancel, {retry, &UI_AppNetworkRetry::OnBtnCancelClick});
}

void UI_AppNetworkRetry::OnAwake()
{
    _uiComp = GetSceneObject()->GetComponent<AppNetworkRetryBindComponent>();
    _uiComp->InitComponent(*this);
    mParamData = GetData<AppNetworkRetryParam>();
    SetText(_uiComp->TxtTitle, mParamData.TextTitle.value_or("Network Issue"));
    SetText(_uiComp->TxtDesc, mParamData.TextDescribe.value_or("Please check your connection and try again."));
    SetText(_uiComp->TxtCancelTxt, mParamData.TextBtnCancel.value_or("Cancel"));
    SetText(_uiComp->TxtRetryTxt, mParamData.TextBtnRetry.value_or("Retry"));
}

void UI_AppNetworkRetry::OnBtnCancelClick(const Ref<SceneObject>&)
{
    // Closing may release the last other reference to this window, and the callback is still read
    // from it afterwards.
    const auto pinned = shared_from_this();
    CloseWindow();
    mParamData.OnCancelClick.CallIfSet();
}

void UI_AppNetworkRetry::OnBtnRetryClick(const Ref<SceneObject>&)
{
    // The callback is handed to the close instead of being called here, unlike the one for cancel.
    CloseWindow({.SourceWindow = shared_from_this()}, mParamData.OnRetryClick);
}

} // namespace Veltra::AOT
