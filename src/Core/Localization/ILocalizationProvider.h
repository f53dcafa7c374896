#pragma once

#include "Core/Localization/LanguageType.h"
#include "Engine/Async/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Veltra {
class Font;
}

namespace Veltra::Core {

struct LocalizationData {
    std::string Key;
    std::string Value;
};

/// Gives `LocalizationSystem` the texts and the UI font of each language.
class ILocalizationProvider {
public:
    using Table = std::optional<std::vector<LocalizationData>>;

    virtual ~ILocalizationProvider() = default;

    virtual void ReleaseFont(LanguageType prevType) = 0;
    /// Null when the language has no font.
    virtual Task<std::shared_ptr<Font>> LoadFontAsync(LanguageType currType) = 0;
    virtual Table LoadConfig(LanguageType currType) = 0;
    /// The same for editor tools; the system never calls it.
    virtual Table LoadConfigFormEditor(LanguageType currType) = 0;
};

} // namespace Veltra::Core
