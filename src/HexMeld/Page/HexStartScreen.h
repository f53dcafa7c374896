#pragma once

#include "Engine/Ui/CanvasGroup.h"

namespace Veltra::HexMeld {

/// The page that invites to play. At a tap on "UIContent/popup/btn_play", or by itself after three seconds, it fades
/// out and starts the board's guidance.
class HexStartScreen : public Component {
private:
    static constexpr float FadeOutDur = 0.3f;
    static constexpr float AutoPlayDelay = 3;

    void OnWake() override;

    Routine autoPlay();
    void onPlay();
    void onFadedOut();

    Ref<CanvasGroup> _group;
    bool _dismissed = false;

    VELTRA_COMPONENT(HexStartScreen, Component)
};

} // namespace Veltra::HexMeld
