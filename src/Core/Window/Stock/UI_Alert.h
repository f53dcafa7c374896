#pragma once

#include "Core/UI/Text/TextPro.h"
#include "Core/Window/Stock/AlertArgs.h"
#include "Core/Window/WindowBase.h"
#include "Core/Window/WindowBindComponent.h"

namespace Veltra::Core {

class AlertBindComponent : public WindowBindComponent {
public:
    Ref<UI::TextPro> TxtTitle;
    Ref<SceneObject> BtnClose;
    Ref<UI::TextPro> TxtDesc;
    Ref<SceneObject> BtnSure;
    Ref<UI::TextPro> TxtSure;

protected:
    void OnInit() override;

    VELTRA_COMPONENT(AlertBindComponent, WindowBindComponent, TxtTitle, BtnClose, TxtDesc, BtnSure, TxtSure)
};

/// A message box with one button. It reads its `AlertArgs` once, when it awakes.
class UI_Alert : public WindowBase {
public:
    const Ref<AlertBindComponent>& UIComp() const { return _uiComp; }

    void OnBtnSureClick(const Ref<SceneObject>& target);
    void OnBtnCloseClick(const Ref<SceneObject>& target);

protected:
    void OnAwake() override;

private:
    void InitData();
    void InitUI();
    void closeThenCall(const Action<>& buttonCallback);

    Ref<AlertBindComponent> _uiComp;
    AlertArgs m_ParamData;
};

} // namespace Veltra::Core
