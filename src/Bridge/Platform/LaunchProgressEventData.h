#pragma once

#include "Engine/Base/Enum.h"
#include <cstdint>

namespace Veltra::Bridge {

enum class LaunchProgressStage : int32_t {
    Unknown,
    LaunchPlugin,
    LoadWasm,
    CompileWasm,
    LoadAssets,
    ReadAssets,
    PrepareGame
};
VELTRA_ENUM(LaunchProgressStage, Unknown, LaunchPlugin, LoadWasm, CompileWasm, LoadAssets, ReadAssets, PrepareGame)

/// A stage that a mini-game host has finished while starting the game.
struct LaunchProgressEventData {
    int32_t RunTimeMs = 0;
    int32_t CostTimeMs = 0;
    bool IsVisible = false;
    bool UseCodeSplit = false;
    bool IsHighPerformance = false;
    LaunchProgressStage Stage = LaunchProgressStage::Unknown;
    bool NeedDownloadDataPackage = false;
    bool LoadDataPackageFromSubpackage = false;

    LaunchProgressEventData() = default;
    LaunchProgressEventData(LaunchProgressStage stage, int32_t costTimeMs, int32_t runTimeMs,
                            bool needDownloadDataPackage, bool loadDataPackageFromSubpackage, bool isVisible,
                            bool useCodeSplit, bool isHighPerformance)
        : RunTimeMs(runTimeMs), CostTimeMs(costTimeMs), IsVisible(isVisible), UseCodeSplit(useCodeSplit),
          IsHighPerformance(isHighPerformance), Stage(stage), NeedDownloadDataPackage(needDownloadDataPackage),
          LoadDataPackageFromSubpackage(loadDataPackageFromSubpackage)
    {}
};

} // namespace Veltra::Bridge
