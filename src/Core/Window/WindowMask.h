#pragma once

#include "Core/Window/WindowOverlay.h"

namespace Veltra::Core {

class MaskClickHandler;

/// The boot scene's one dimming mask. `WindowMgr` keeps it directly under the top window that uses it.
class WindowMask : public WindowOverlay {
public:
    void Init();

    bool IsShowing() const { return _isShowing; }
    void SetAnimDuration(float duration) { animDuration = duration; }

    /// `sourceWindow`, the name of the window that asks, is not used.
    void SetSortingLayerName(const std::string& layerName, const std::string& sourceWindow);
    void SetSortingOrder(int32_t order, const std::string& sourceWindow);

    /// Replaces every subscriber to its clicks.
    void SetClickCallback(Action<> onClick);

    void HideMask();
    void ShowMask();
    /// Fades in from nothing, and blocks input at once.
    void ShowMaskAnim();

private:
    float animDuration = 0.25f;
    bool _isShowing = false;
    Ref<MaskClickHandler> _clickHandler;

    VELTRA_COMPONENT(WindowMask, WindowOverlay, animDuration)
};

} // namespace Veltra::Core
