#pragma once

#include "Core/UI/Text/TextPro.h"
#include "Core/Window/Stock/ConfirmArgs.h"
#include "Core/Window/WindowBase.h"
#include "Core/Window/WindowBindComponent.h"

namespace Veltra::Core {

class ConfirmBindComponent : public WindowBindComponent {
public:
    Ref<UI::TextPro> TxtTitle;
    Ref<SceneObject> BtnClose;
    Ref<UI::TextPro> TxtDesc;
    Ref<SceneObject> BtnCancel;
    Ref<UI::TextPro> TxtCancel;
    Ref<SceneObject> BtnSure;
    Ref<UI::TextPro> TxtSure;

protected:
    void OnInit() override;

    VELTRA_COMPONENT(ConfirmBindComponent, WindowBindComponent, TxtTitle, BtnClose, TxtDesc, BtnCancel, TxtCancel,
                     BtnSure, TxtSure)
};

/// A question with two buttons. It reads its `ConfirmArgs` each time it becomes visible.
class UI_Confirm : public WindowBase {
public:
    const Ref<ConfirmBindComponent>& UIComp() const { return _uiComp; }

    void OnBtnCloseClick(const Ref<SceneObject>& target);
    void OnBtnCancelClick(const Ref<SceneObject>& target);
    void OnBtnSureClick(const Ref<SceneObject>& target);

protected:
    void OnAwake() override;
    void OnShow() override;

private:
    void InitData();
    void InitUI();
    void closeThenCall(Action<> callback);

    Ref<ConfirmBindComponent> _uiComp;
    ConfirmArgs mParamData;
};

} // namespace Veltra::Core
