#pragma once

#include "Engine/Native/IosLibrary.h"
#include "Engine/Scene/Component.h"

namespace Veltra::Bridge {

/// The browser, haptics and clipboard of iOS; see `IosLibrary` for what other builds do.
class OC2EngineBridge : public Component {
public:
    static OC2EngineBridge& I();

    /// An empty address is refused with a warning.
    void OpenWebUrl(const std::string& url, const std::string& title) const;

    void HapticLight() const { IosLibrary::Current()._hapticLight(); }
    void HapticMedium() const { IosLibrary::Current()._hapticMedium(); }
    void HapticHeavy() const { IosLibrary::Current()._hapticHeavy(); }

    std::string GetTextFromClipboard() const { return IosLibrary::Current()._getTextFromClipboard(); }
    void CopyTextToClipboard(const std::string& text) const { IosLibrary::Current()._copyTextToClipboard(text); }
    std::string GetCellularGeneration() const { return IosLibrary::Current()._getCellularGeneration(); }
};

} // namespace Veltra::Bridge
