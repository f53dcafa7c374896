#include "Core/Window/Stock/UI_Alert.h"

#include "Core/Touch/TouchSystem.h"
#include "Core/UI/Text/UIExtension.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(AlertBindComponent)

void AlertBindComponent::OnInit()
{
    auto* alert = &dynamic_cast<UI_Alert&>(*window());
    TouchSystem::I().OnClick(BtnSure, {alert, &UI_Alert::OnBtnSureClick});
    TouchSystem::I().OnClick(BtnClose, {alert, &UI_Alert::OnBtnCloseClick});
}

void UI_Alert::OnAwake()
{
    _uiComp = GetSceneObject()->GetComponent<AlertBindComponent>();
    _uiComp->InitComponent(*this);
    InitData();
    InitUI();
}

void UI_Alert::InitData()
{
    m_ParamData = GetData<AlertArgs>();
}

void UI_Alert::InitUI()
{
    UIExtension::SetText(_uiComp->TxtTitle, m_ParamData.TextTitle);
    UIExtension::SetText(_uiComp->TxtSure, m_ParamData.TextBtnSure);
    UIExtension::SetText(_uiComp->TxtDesc, m_ParamData.TextDescribe);
    _uiComp->BtnClose->SetActive(!m_ParamData.HideCloseBtn);
}

void UI_Alert::OnBtnSureClick(const Ref<SceneObject>&)
{
    closeThenCall(m_ParamData.OnSureClick);
}

void UI_Alert::OnBtnCloseClick(const Ref<SceneObject>&)
{
    closeThenCall(m_ParamData.OnCloseClick);
}

void UI_Alert::closeThenCall(const Action<>& buttonCallback)
{
    const auto pinned = shared_from_this();
    CloseWindow();
    buttonCallback.CallIfSet();
    m_ParamData.OnSureOrCloseClick.CallIfSet();
}

} // namespace Veltra::Core
