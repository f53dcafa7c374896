/*
 * Drives the launch screen: it plays the logo clip, moves the bar with a single tween and swaps
 * the picture tip for a text tip once the font is loaded. All bar changes go through
 * `setProgress`, which keeps fill and percentage text in step. Whoever sets the bar directly has
 * to kill the running tween first, or its next step overwrites the value.
 */
#include "AOT/Launch/Com_Launch.h"

#include "AOT/Channel/ChannelData.h"
#include "Core/Animation/AnimationExtensions.h"
#include "Core/Extension/SceneObjectExtension.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/UI/Text/UIExtension.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Base/Random.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Image.h"

namespace Veltra::AOT {

using namespace Core;

VELTRA_REGISTER(Com_Launch)

void Com_Launch::OnWake()
{
    mObjProgressOut->SetActive(true);
    imgInfo->SetSprite(ChannelData::IsMinigame() ? sprInfoMinigame : sprInfoApp);
}

void Com_Launch::InitLng()
{
    switchTip(false);
    showTextTipAsync().Forget();
}

Task<> Com_Launch::showTextTipAsync()
{
    // The screen can be destroyed during this wait, so the check after it has to come before any
    // widget is touched.
    co_await LocalizationSystem::I().AwaitFontLoaded();
    if (IsDestroyed())
        co_return;
    switchTip(true);
    UIExtension::SetTextLng(mTxtTip, Format("UI_LOGIN_LOADING{0}", Random::Range(1, TipCount + 1)));
}

void Com_Launch::switchTip(bool isText)
{
    mImgTip->Owner()->SetActive(!isText);
    if (mTxtTip)
        mTxtTip->Owner()->SetActive(isText);
}

void Com_Launch::SwitchRoot(bool isActive)
{
    Owner()->SetActive(isActive);
    if (!isActive)
        finishLogo();
}

void Com_Launch::PlayAnimLogo(Action<> onComplete)
{
    if (!m_AnimatorLogo) {
        onComplete.CallIfSet();
        return;
    }
    _onLogoComplete = std::move(onComplete);
    m_AnimatorLogo->Owner()->SetActive(true);
    AnimationExtensions::PlayAnim(m_AnimatorLogo->Owner(), "anim_logo_in", false, {this, &Com_Launch::finishLogo});
}

void Com_Launch::finishLogo()
{
    // Emptying the field before the call makes the callback run once, although both the end of the
    // clip and `SwitchRoot(false)` lead here.
    std::exchange(_onLogoComplete, nullptr).CallIfSet();
    SceneObjectExtension::SetActive(m_AnimatorLogo, false);
}

void Com_Launch::InitWithDeleteAccount()
{
    SwitchRoot(true);
    ShowProgressUI();
    InitLng();
}

void Com_Launch::InitWithLogoutAccount()
{
    SwitchRoot(true);
    HideProgressUI();
    InitLng();
}

void Com_Launch::ShowProgressUI()
{
    if (!mObjProgressOut || mObjProgressOut->IsActive())
        return;
    // Rewrites the percentage text of an empty bar, which may still hold something else; a bar
    // already filled keeps its value.
    if (shownProgress() == 0)
        setProgress(0);
    mObjProgressOut->SetActive(true);
}

void Com_Launch::HideProgressUI()
{
    _progressTween.Kill();
    _isPaused = false;
    setProgress(0);
    mObjProgressOut->SetActive(false);
}

void Com_Launch::PlayAnimProgress(const Action<>& onComplete)
{
    ShowProgressUI();
    // A target of 0 is never above the value shown, so this takes the immediate branch and also
    // kills a running tween.
    UpdateProgress(0, 0);
    onComplete.CallIfSet();
}

void Com_Launch::UpdateProgress(float targetProgress, float duration)
{
    const float target = Clamp01(targetProgress);
    const float current = shownProgress();
    // Also for a lower value, which the running movement would overwrite.
    _progressTween.Kill();
    // With 0.5 shown, a target of 0.3 drops the bar at once, while 0.8 starts a tween from 0.5.
    if (current >= target)
        setProgress(target);
    else
        _progressTween = Tweens::Value(current, target, duration, {this, &Com_Launch::setProgress})
                             .WithEase(Ease::OutQuad)
                             .LinkedTo(Owner());
}

void Com_Launch::PauseProgress()
{
    _isPaused = true;
    _progressTween.Pause();
}

void Com_Launch::ResumeProgress()
{
    _isPaused = false;
    _progressTween.Resume();
}

float Com_Launch::shownProgress() const
{
    return mImgProgress ? mImgProgress->FillAmount() : 0;
}

void Com_Launch::setProgress(float progress)
{
    if (mImgProgress)
        mImgProgress->SetFillAmount(progress);
    // The cast cuts off the fraction: 0.999 shows as 99%, and 100% appears only at a full bar.
    UIExtension::SetText(mTxtProgress, Format("{0}%", static_cast<int32_t>(progress * 100)));
}

} // namespace Veltra::AOT
