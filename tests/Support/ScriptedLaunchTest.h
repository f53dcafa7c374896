#pragma once

#include "Engine/Base/Strings.h"
#include "Support/EngineTest.h"
#include "Support/LauncherRun.h"
#include "Support/TestBackend.h"

#include <gmock/gmock.h>

namespace Veltra {

/// Runs the real launcher and the sample against a `TestBackend`. The runs of one test share their data folder.
class ScriptedLaunchTest : public EngineTest {
protected:
    static inline const std::string AppInfoRoute = "/api/get-app-info";
    static inline const std::string LoginRoute = "/api/sdk-login";
    static inline const std::string UntilSignedIn = "wait-log [Sample] signed in\n";

    /// Where to have a screenshot written. With VELTRA_TEST_SHOTS set to a folder, it stays there to be looked at.
    std::string PicturePath(const std::string& name) const
    {
        const char* kept = std::getenv("VELTRA_TEST_SHOTS");
        return (kept ? kept : TempFolder()) + "/" + name + ".png";
    }

    /// Fails the test unless the launcher quit in good order, with no exception on the way.
    LauncherRun Launch(const TestBackend& backend, const std::string& script,
                       const std::vector<std::string>& options = {}) const
    {
        LauncherRun run = RunLauncher(TempFolder(), script, options, backend.Settings());
        EXPECT_EQ(run.ExitStatus, 0) << run.Log;
        EXPECT_FALSE(Strings::Contains(run.Log, "[Exception]")) << run.Log;
        return run;
    }

    /// The log of `Launch`.
    std::string Play(const TestBackend& backend, const std::string& script,
                     const std::vector<std::string>& options = {}) const
    {
        return Launch(backend, script, options).Log;
    }
};

} // namespace Veltra
