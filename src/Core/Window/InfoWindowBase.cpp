/*
 * Decides what a tap on the mask does: close the window once the opening is over, cut the opening
 * short, or nothing while a forced first opening plays.
 */
#include "Core/Window/InfoWindowBase.h"

#include "Core/Animation/AnimationExtensions.h"
#include "Core/Extension/SceneObjectExtension.h"
#include "Engine/Host/PreferenceStore.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Veltra::Core {

void InfoWindowBase::InitData()
{
    // A preference not yet stored reads as 0 and so counts as a first time.
    _isFirstTime = IsFirstTimeForceWaitAnim() && PreferenceStore::GetInt(FIRST_TIME_SAVE_KEY(), 0) == 0;
}

void InfoWindowBase::InitUI()
{
    if (mUIContent)
        SceneObjectExtension::GetOrAddComponent<CanvasGroup>(mUIContent)->SetBlocksRaycasts(false);
}

void InfoWindowBase::OnMaskClick()
{
    if (_isAnimOver) {
        if (IsFirstTimeForceWaitAnim())
            PreferenceStore::SetInt(FIRST_TIME_SAVE_KEY(), 1);
        if (CanCloseByMaskClick())
            CloseWindow({shared_from_this()});
    } else if (!_isFirstTime) {
        // Set at once, so the next tap is treated as one after the opening.
        _isAnimOver = true;
        AnimationExtensions::PlayAnim(GetSceneObject(), "anim_ui_init");
    }
}

} // namespace Veltra::Core
