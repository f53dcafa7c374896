/*
 * Shows an update question in the look of its type and reports the answer together with that type.
 * `OnAwake` stores both the type and the callback, which `closeAndReport` later uses.
 */
#include "AOT/Window/UI_AppUpdate.h"

#include "Core/Touch/TouchSystem.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::AOT {
namespace {

/// Null for a type that has no look of its own.
const char* stateOf(HotUpdateType type)
{
    switch (type) {
    case HotUpdateType::Force:
        return "state_update_force";
    case HotUpdateType::HotFix:
        return "state_update_hotfix";
    case HotUpdateType::Recommend:
        return "state_update_recommend";
    default:
        return nullptr;
    }
}

} // namespace

VELTRA_REGISTER(AppUpdateBindComponent)

void AppUpdateBindComponent::OnInit()
{
    auto* update = &dynamic_cast<UI_AppUpdate&>(*window());
    Core::TouchSystem::I()
        .OnClick(BtnClose, {update, &UI_AppUpdate::OnBtnCloseClick})
        .OnClick(BtnUpdate, {update, &UI_AppUpdate::OnBtnUpdateClick})
        .OnClick(BtnGo, {update, &UI_AppUpdate::OnBtnGoClick});
}

void UI_AppUpdate::OnAwake()
{
    _uiComp = GetSceneObject()->GetComponent<AppUpdateBindComponent>();
    _uiComp->InitComponent(*this);
    // Type first, callback second: `tie` assigns by position.
    std::tie(mUpdateType, mHandleUpdateResult) = GetData<Data>();
    // A type without a state leaves the animator untouched.
    if (const char* state = stateOf(mUpdateType))
        _uiComp->AnimatorPopup->Play(state);
}

void UI_AppUpdate::closeAndReport(bool isConfirmed)
{
    // Keeps the window alive through its own closing, since the type and the callback are members
    // read after it.
    const auto pinned = shared_from_this();
    CloseWindow();
    mHandleUpdateResult.CallIfSet(mUpdateType, isConfirmed);
}

} // namespace Veltra::AOT
