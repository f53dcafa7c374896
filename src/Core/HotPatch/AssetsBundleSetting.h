#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Fields.h"
#include "Engine/Content/Asset.h"

namespace Veltra::Core {

/// A set of bundles that is patched as one. Its name is part of every path.
enum class BundleModuleEnum : int32_t { None, Merge };
VELTRA_ENUM(BundleModuleEnum, None, Merge)

enum class BundleHotEnum : int32_t { NoHot, Hot };
VELTRA_ENUM(BundleHotEnum, NoHot, Hot)

enum class LoadAssetEnum : int32_t { Editor, AssetBundle };
VELTRA_ENUM(LoadAssetEnum, Editor, AssetBundle)

/// Numbers that only the tool which builds the bundles understands.
enum class BuildTarget : int32_t {};
enum class BuildAssetBundleOptions : int32_t {};

struct BundleEncryptToggle {
    bool isEncrypt = false;
    std::string encryptKey;

    VELTRA_FIELDS(BundleEncryptToggle, (), isEncrypt, encryptKey)
};

/// The resource "Settings/AssetsBundleSetting". All but the suffix is for the tool that builds the bundles.
class AssetsBundleSetting : public Asset {
public:
    /// Loaded on first use; the defaults when the build has no such resource.
    static AssetsBundleSetting& I();

    std::string ABSuffix = ".uab";
    Core::BuildTarget BuildTarget{};
    int32_t MAX_THREAD_COUNT = 0;
    std::string AssetBundleDownloadUrl;
    BundleHotEnum BundleHotType = BundleHotEnum::NoHot;
    LoadAssetEnum LoadAssetType = LoadAssetEnum::Editor;
    bool IsClearManifest = true;
    BuildAssetBundleOptions BuildBundleOptions{};
    BundleEncryptToggle BundleEncrypt;

    VELTRA_FIELDS(AssetsBundleSetting, (), ABSuffix, BuildTarget, MAX_THREAD_COUNT, AssetBundleDownloadUrl,
                  BundleHotType, LoadAssetType, IsClearManifest, BuildBundleOptions, BundleEncrypt)
};

} // namespace Veltra::Core
