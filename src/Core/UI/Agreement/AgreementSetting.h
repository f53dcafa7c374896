#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Fields.h"
#include "Engine/Content/Asset.h"

namespace Veltra::Core {

enum class AgreementType : int32_t { User, Privacy, Children, WipeData };
VELTRA_ENUM(AgreementType, User, Privacy, Children, WipeData)

struct AgreementConfig {
    AgreementType Type = AgreementType::User;
    /// The number of page images, and the height of each in UI units.
    int32_t Count = 0;
    int32_t Height = 0;
    /// Below the base URL.
    std::string Folder;
    std::string TitleLngKey;
    /// 0 opens `ShowWebUrl`; anything else shows the pages in a window.
    int32_t ShowType = 0;
    std::string ShowWebUrl;

    VELTRA_FIELDS(AgreementConfig, (), Type, Count, Height, Folder, TitleLngKey, ShowType, ShowWebUrl)
};

/// The resource "Settings/AgreementSetting".
class AgreementSetting : public Asset {
public:
    AgreementSetting();

    /// Loaded on first use; null while the resource is missing.
    static std::shared_ptr<AgreementSetting> I();

    /// The folder of all page images; by default one on the build's CDN.
    std::string BaseUrl;
    std::vector<AgreementConfig> Configs;

    VELTRA_FIELDS(AgreementSetting, (), BaseUrl, Configs)
};

/// One agreement, with the addresses of its pages.
class AgreementData {
public:
    AgreementData(AgreementConfig config, const std::string& baseUrl);

    AgreementType Type() const { return _config.Type; }
    int32_t Count() const { return _config.Count; }
    int32_t Height() const { return _config.Height; }
    const std::string& TitleLngKey() const { return _config.TitleLngKey; }
    int32_t ShowType() const { return _config.ShowType; }
    const std::string& ShowWebUrl() const { return _config.ShowWebUrl; }

    /// Pages count from 0.
    std::string GetImageUrl(int32_t index) const;

private:
    std::string _baseUrl;
    AgreementConfig _config;
};

} // namespace Veltra::Core
