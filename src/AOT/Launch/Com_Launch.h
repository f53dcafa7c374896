#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Veltra {
class Animator;
class Image;
class Sprite;
} // namespace Veltra

namespace Veltra::Core::UI {
class TextPro;
}

namespace Veltra::AOT {

/// The launch screen: the logo clip, the progress bar, a loading tip and an info picture. `AOTEntry` makes it from
/// "UI/UI_Launch".
class Com_Launch : public Component {
public:
    static constexpr int32_t TipCount = 21;

    /// Shows the picture tip, and a random text tip as soon as the font is there.
    void InitLng();
    /// Hiding the screen ends the logo clip, which would otherwise stand still and hold up the launch.
    void SwitchRoot(bool isActive);
    /// Calls back when the clip has ended, or at once when there is no logo.
    void PlayAnimLogo(Action<> onComplete);

    // The screen of a re-launch. After a logout it has no bar.
    void InitWithDeleteAccount();
    void InitWithLogoutAccount();

    void ShowProgressUI();
    /// Also empties the bar.
    void HideProgressUI();
    /// Shows an empty bar, and calls back at once.
    void PlayAnimProgress(const Action<>& onComplete);
    /// A value above the one shown is reached in `duration` seconds; any other shows at once.
    void UpdateProgress(float targetProgress, float duration);

    /// These act on the movement that is under way. A later `UpdateProgress` moves the bar also while it is paused.
    void PauseProgress();
    void ResumeProgress();
    bool IsPaused() const { return _isPaused; }

private:
    void OnWake() override;

    void finishLogo();
    Task<> showTextTipAsync();
    void switchTip(bool isText);
    float shownProgress() const;
    void setProgress(float progress);

    Ref<Image> mImgTip;
    Ref<Core::UI::TextPro> mTxtTip;
    Ref<Image> mImgProgress;
    Ref<Core::UI::TextPro> mTxtProgress;
    Ref<Animator> m_AnimatorLogo;
    Ref<SceneObject> mObjProgressOut;
    Ref<Image> imgInfo;
    std::shared_ptr<Sprite> sprInfoApp;
    std::shared_ptr<Sprite> sprInfoMinigame;
    bool _isPaused = false;
    Tween _progressTween;
    Action<> _onLogoComplete;

    VELTRA_COMPONENT(Com_Launch, Component, mImgTip, mTxtTip, mImgProgress, mTxtProgress, m_AnimatorLogo,
                     mObjProgressOut, imgInfo, sprInfoApp, sprInfoMinigame)
};

} // namespace Veltra::AOT
