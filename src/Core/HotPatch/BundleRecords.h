#pragma once

#include "Engine/Base/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

// What the tool that builds the bundles writes about them.
namespace Veltra::Core {

struct BundleInfo {
    uint32_t crc = 0;
    std::string path;
    std::string assetName;
    std::string bundleName;
    std::string bundleModule;
    bool isAddressableAsset = false;
    std::vector<std::string> bundleDependenceList;

    VELTRA_FIELDS(BundleInfo, (), crc, path, assetName, bundleName, bundleModule, isAddressableAsset,
                  bundleDependenceList)
};

struct BundleConfig {
    std::vector<BundleInfo> bundleInfoList;

    VELTRA_FIELDS(BundleConfig, (), bundleInfoList)
};

struct BuiltinBundleInfo {
    float size = 0;
    std::string md5;
    std::string fileName;

    VELTRA_FIELDS(BuiltinBundleInfo, (), size, md5, fileName)
};

struct BundleFileInfo {
    std::string abName = "AB Name";
    std::string bundlePath = "Bundle Path";

    VELTRA_FIELDS(BundleFileInfo, (), abName, bundlePath)
};

struct BundleModuleData {
    int64_t bundleId = 0;
    bool isBuild = false;
    std::string moduleName;
    float lastClickBtnTime = 0;
    std::vector<std::string> templatePathArr;
    bool isAddressableAsset = false;
    std::vector<std::string> rootFolderPathArr;
    std::vector<BundleFileInfo> signFolderPathArr;

    VELTRA_FIELDS(BundleModuleData, (), bundleId, isBuild, moduleName, lastClickBtnTime, templatePathArr,
                  isAddressableAsset, rootFolderPathArr, signFolderPathArr)
};

} // namespace Veltra::Core
