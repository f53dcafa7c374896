#include "Core/Window/Stock/UI_Confirm.h"

#include "Core/Touch/TouchSystem.h"
#include "Core/UI/Text/UIExtension.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(ConfirmBindComponent)

void ConfirmBindComponent::OnInit()
{
    auto* confirm = &dynamic_cast<UI_Confirm&>(*window());
    TouchSystem::I().OnClick(BtnClose, {confirm, &UI_Confirm::OnBtnCloseClick});
    TouchSystem::I().OnClick(BtnCancel, {confirm, &UI_Confirm::OnBtnCancelClick});
    TouchSystem::I().OnClick(BtnSure, {confirm, &UI_Confirm::OnBtnSureClick});
}

void UI_Confirm::OnAwake()
{
    _uiComp = GetSceneObject()->GetComponent<ConfirmBindComponent>();
    _uiComp->InitComponent(*this);
}

void UI_Confirm::OnShow()
{
    InitData();
    InitUI();
}

void UI_Confirm::InitData()
{
    mParamData = GetData<ConfirmArgs>();
}

void UI_Confirm::InitUI()
{
    UIExtension::SetText(_uiComp->TxtDesc, mParamData.TextDescribe);
    UIExtension::SetText(_uiComp->TxtSure, mParamData.TextBtnSure.value_or("Sure"));
    UIExtension::SetText(_uiComp->TxtTitle, mParamData.TextTitle.value_or("Confirm"));
    UIExtension::SetText(_uiComp->TxtCancel, mParamData.TextBtnCancel.value_or("Cancel"));
}

void UI_Confirm::OnBtnCloseClick(const Ref<SceneObject>&)
{
    closeThenCall(mParamData.CloseUseSureCallback ? mParamData.OnSureClick : mParamData.OnCancelClick);
}

void UI_Confirm::OnBtnCancelClick(const Ref<SceneObject>&)
{
    closeThenCall(mParamData.OnCancelClick);
}

void UI_Confirm::OnBtnSureClick(const Ref<SceneObject>&)
{
    closeThenCall(mParamData.OnSureClick);
}

void UI_Confirm::closeThenCall(Action<> callback)
{
    CloseWindow();
    callback.CallIfSet();
}

} // namespace Veltra::Core
