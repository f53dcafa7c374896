#pragma once

#include "Support/ChildProcess.h"

namespace Veltra {

struct LauncherRun {
    int ExitStatus = 0;
    std::string Log;
    ResourceUse Use;
};

/// Runs the real launcher headless until its script has ended. The script is written to `folder`, and the data is kept
/// in "data" there, so a second run finds what the first stored. The programs of tests/Launcher build it first.
///
///     const LauncherRun run = RunLauncher(TempFolder(), "tap BtnRetry\nwait-log running", {}, {{"VELTRA_CDN_URL",
///     url}}); EXPECT_EQ(run.ExitStatus, 0) << run.Log;
LauncherRun RunLauncher(const std::string& folder, const std::string& script,
                        const std::vector<std::string>& options = {}, const EnvironmentChanges& environment = {});

} // namespace Veltra
