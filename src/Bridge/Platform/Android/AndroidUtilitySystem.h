#pragma once

#include "Engine/Scene/Component.h"

namespace Veltra::Bridge {

/// The app's browser, clipboard and vibration.
class AndroidUtilitySystem : public Component {
public:
    static AndroidUtilitySystem& I();

    /// An empty address is ignored.
    void OpenWebUrl(const std::string& url, const std::string& title) const;
    void CopyTextToClipboard(const std::string& text) const;
    std::string GetCellularGeneration() const { return "cellular"; }

    // The app does not vibrate.
    void VibrateLight() const {}
    void VibrateMedium() const {}
    void VibrateHeavy() const {}
};

} // namespace Veltra::Bridge
