#pragma once

#include "Core/Localization/ILocalizationProvider.h"

namespace Veltra::AOT {

/// The launcher's own texts and fonts, from the app's resources. A text that a language lacks is shown in Chinese.
class AOTLocalizationProvider : public Core::ILocalizationProvider {
public:
    static constexpr const char* AOTDataResourcePath = "Config/LanguageAot";

    /// Empty without the resource. Throws `FormatError` for a damaged one.
    Table LoadConfig(Core::LanguageType currType) override;
    Table LoadConfigFormEditor(Core::LanguageType currType) override { return LoadConfig(currType); }

    Task<std::shared_ptr<Font>> LoadFontAsync(Core::LanguageType currType) override;
    void ReleaseFont(Core::LanguageType prevType) override;
};

} // namespace Veltra::AOT
