#pragma once

#include "Core/Window/WindowBase.h"

namespace Veltra::Core {

/// The base of information popups that a tap anywhere closes. A tap during the opening clip cuts that short instead;
/// it gets here only when the subclass declares `IsMaskClickAtOpened` off.
class InfoWindowBase : public WindowBase {
protected:
    /// The preference that is 1 once the player has watched a forced opening of this class to its end, and tapped.
    std::string FIRST_TIME_SAVE_KEY() const { return Name() + "_FIRST_TIME_SAVE_KEY"; }

    virtual bool CanCloseByMaskClick() const { return true; }
    /// Whether the first opening on this device must be watched to its end.
    virtual bool IsFirstTimeForceWaitAnim() const { return false; }

    /// Runs when the window awakes. An override calls this one too.
    virtual void InitData();
    /// Runs at every show, and lets taps pass through "UIContent" to the mask. An override calls this one too.
    virtual void InitUI();

    void OnAwake() override { InitData(); }
    void OnOpened() override { _isAnimOver = true; }
    void OnShow() override { InitUI(); }
    void OnDestroy() override { _isAnimOver = true; }
    void OnMaskClick() override;

private:
    bool _isAnimOver = false;
    bool _isFirstTime = false;
};

} // namespace Veltra::Core
