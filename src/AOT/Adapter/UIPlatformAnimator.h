#pragma once

#include "Engine/Scene/Component.h"

namespace Veltra::AOT {

/// Plays the variant of a clip that is made for this platform: "state_app" in the app, "state_wx" in a mini-game.
class UIPlatformAnimator : public Component {
public:
    static bool IsWeChatPlatform();

    std::string CurrentStateName() const { return stateNameOf(_baseStateName); }
    void Play() { Play(_baseStateName); }
    void Play(const std::string& baseStateName);

private:
    void OnEnable() override;
    std::string stateNameOf(const std::string& baseStateName) const;

    std::string _baseStateName = "state";
    std::string _wxSuffix = "_wx";
    std::string _appSuffix = "_app";
    bool _playOnEnable = true;
    bool _loop = false;

    VELTRA_COMPONENT(UIPlatformAnimator, Component, _baseStateName, _wxSuffix, _appSuffix, _playOnEnable, _loop)
};

} // namespace Veltra::AOT
