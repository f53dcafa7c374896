/*
 * Writes the script to a file, starts the built launcher on it as a child process and waits for
 * its end.
 */
#include "Support/LauncherRun.h"

#include "Engine/Base/Files.h"

namespace Veltra {

LauncherRun RunLauncher(const std::string& folder, const std::string& script, const std::vector<std::string>& options,
                        const EnvironmentChanges& environment)
{
    const std::string scriptFile = Files::Combine(folder, "script.txt");
    Files::Replace(scriptFile, script);

    std::vector<std::string> arguments{
        ChildProcess::BuiltProgram("launcher"), "--headless", "--script", scriptFile, "--data-dir",
        Files::Combine(folder, "data")};
    // Appended last, so the caller's options follow the fixed ones.
    arguments.insert(arguments.end(), options.begin(), options.end());

    ChildProcess launcher(arguments, environment);
    // Waiting comes first, so that output and use cover the whole run.
    const int exitStatus = launcher.WaitForExit();
    return {exitStatus, launcher.Output(), launcher.Use()};
}

} // namespace Veltra
