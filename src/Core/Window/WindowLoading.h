#pragma once

#include "Core/Window/WindowOverlay.h"

namespace Veltra::Core {

/// The boot scene's one loading indicator, above every window. `WindowMgr` shows it while windows are being created.
class WindowLoading : public WindowOverlay {
public:
    void Init();

    /// Blocks input at once, but appears only after a delay, so that a quick load shows nothing.
    void Show();
    /// Lets input through when it has faded out.
    void Hide();

private:
    float showDelay = 0.3f;
    float fadeInDuration = 0.2f;
    float fadeOutDuration = 0.15f;

    VELTRA_COMPONENT(WindowLoading, WindowOverlay, showDelay, fadeInDuration, fadeOutDuration)
};

} // namespace Veltra::Core
