#pragma once

#include "AOT/Launch/HotUpdateType.h"
#include "Core/Window/WindowBase.h"
#include "Core/Window/WindowBindComponent.h"
#include "Engine/Animation/Animator.h"

namespace Veltra::AOT {

class AppUpdateBindComponent : public Core::WindowBindComponent {
public:
    /// Its states choose the texts and buttons of each kind of update.
    Ref<Animator> AnimatorPopup;
    Ref<SceneObject> BtnClose;
    Ref<SceneObject> BtnUpdate;
    Ref<SceneObject> BtnGo;

private:
    void OnInit() override;

    VELTRA_COMPONENT(AppUpdateBindComponent, WindowBindComponent, AnimatorPopup, BtnClose, BtnUpdate, BtnGo)
};

/// Announces an update. Each button closes the window and then reports; only the close button does not confirm.
class UI_AppUpdate : public Core::WindowBase {
public:
    using ResultHandler = Action<HotUpdateType, bool /*isConfirmed*/>;
    /// What to open it with.
    using Data = std::pair<HotUpdateType, ResultHandler>;

    static Core::WindowOptionsAttribute DeclareOptions() { return {.SortingLayerName = "Top"}; }

    const Ref<AppUpdateBindComponent>& UIComp() const { return _uiComp; }

    void OnBtnCloseClick(const Ref<SceneObject>&) { closeAndReport(false); }
    void OnBtnUpdateClick(const Ref<SceneObject>&) { closeAndReport(true); }
    void OnBtnGoClick(const Ref<SceneObject>&) { closeAndReport(true); }

private:
    void OnAwake() override;
    void closeAndReport(bool isConfirmed);

    Ref<AppUpdateBindComponent> _uiComp;
    HotUpdateType mUpdateType = HotUpdateType::None;
    ResultHandler mHandleUpdateResult;
};

} // namespace Veltra::AOT
