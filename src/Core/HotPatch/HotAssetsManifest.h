#pragma once

#include "Engine/Base/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Veltra::Core {

struct HotFileInfo {
    /// In upper case; a file that is in place is compared with it exactly.
    std::string md5;
    /// In kilobytes.
    float size = 0;
    /// The last part of its URL and of its path.
    std::string abName;

    VELTRA_FIELDS(HotFileInfo, (), md5, size, abName)
};

struct HotAssetsPatch {
    int32_t patchVersion = 0;
    std::vector<HotFileInfo> hotAssetsList;

    VELTRA_FIELDS(HotAssetsPatch, (), patchVersion, hotAssetsList)
};

struct HotAssetsManifest {
    std::string updateNotice;
    std::string appVersion;
    std::string downLoadURL;
    /// Oldest first; only the last one counts.
    std::vector<HotAssetsPatch> hotAssetsPatchList;

    VELTRA_FIELDS(HotAssetsManifest, (), updateNotice, appVersion, downLoadURL, hotAssetsPatchList)
};

} // namespace Veltra::Core
