#pragma once

#include "Core/HotPatch/AssetsBundleSetting.h"
#include "Core/HotPatch/HotAssetsManifest.h"
#include "Engine/Scene/Component.h"

namespace Veltra::Core {

/// Patches one module's bundle files from a manifest, apart from the addressable content. The launcher does not use
/// it; a game may. Main thread only. Destroying it, or deactivating its host, stops the downloads.
class HotAssetsModule {
public:
    struct VersionCheck {
        static constexpr float UpToDate = -1;
        static constexpr float NoManifest = -2;

        bool IsHot = false;
        /// The megabytes to download, or one of the two above.
        float SizeMB = 0;

        bool operator==(const VersionCheck&) const = default;
    };

    /// Raised at the end of each start that checks, whatever came of it.
    DelegateList<BundleModuleEnum> OnFinishDownloadCallback;

    /// `host` runs its routine.
    HotAssetsModule(BundleModuleEnum module, Ref<Component> host) : _module(module), _host(std::move(host)) {}
    HotAssetsModule(const HotAssetsModule&) = delete;
    HotAssetsModule& operator=(const HotAssetsModule&) = delete;
    ~HotAssetsModule() { _run.Stop(); }

    BundleModuleEnum CurrBundleModuleEnum() const { return _module; }
    float AssetMaxSizeM() const { return _assetMaxSizeM; }

    /// Adds the finish callback and, when asked to check, downloads what is missing or differs. The patch counts as
    /// applied only when every file arrived, so the next start tries the others again.
    void StartHotAssets(Action<> startDownloadCallback, Action<BundleModuleEnum> finishDownloadCallback,
                        bool isCheckAssetsVersion = true);

    /// The first half of that: reads the newest manifest and works out what to download.
    VersionCheck CheckAssetsVersion();

private:
    bool readServerManifest();
    bool isPatchNeeded() const;
    void listNeededFiles(const HotAssetsPatch& patch);
    Routine run(Action<> startDownloadCallback);
    void onFileArrived(const HotFileInfo& file) const;

    BundleModuleEnum _module;
    Ref<Component> _host;
    Routine _run;
    float _assetMaxSizeM = 0;
    std::string _localHotAssetsManifestPath;
    std::string _serverHotAssetsManifestPath;
    std::string _serverManifestText;
    HotAssetsManifest _serverHotAssetsManifest;
    /// Hooks for a bundle loader; none is attached yet.
    Action<const std::string&> _onDownLoadABConfigListener;
    Action<const std::string&> _onDownLoadAssetBundleListener;
    std::vector<HotFileInfo> _needDownloadAssetsList;
};

} // namespace Veltra::Core
