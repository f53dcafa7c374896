#pragma once

#include "Core/HotPatch/AssetsBundleSetting.h"
#include "Core/HotPatch/HotAssetsManifest.h"

#include <stop_token>

namespace Veltra::Core {

/// The download of one patch file, for a worker thread. The file in place is replaced only by a whole new one
/// whose MD5 matches.
class DownloadThread {
public:
    static constexpr int32_t MAX_TRY_DOWNLOAD_COUNT = 3;

    DownloadThread(BundleModuleEnum module, HotFileInfo hotFileInfo, const std::string& downloadUrl,
                   const std::string& saveFolder);

    /// Blocks until the file is in place, which answers true, or the attempts are used up, or `stop` is requested.
    bool StartDownload(const std::stop_token& stop) const;

private:
    /// Throws when another attempt may help; false for an empty file, which gets none.
    bool attempt(const std::stop_token& stop) const;

    std::string mDownloadPath;
    std::string mFileSavePath;
    HotFileInfo mHotFileInfo;
    BundleModuleEnum mModule;
};

} // namespace Veltra::Core
