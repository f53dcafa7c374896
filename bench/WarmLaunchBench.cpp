/*
 * Counts the frames that a launch takes when the data folder already holds what an earlier launch
 * left there. A local `DevServer` stands in for the gateway, the CDN and the analytics.
 * `framesOfALaunch` runs the whole application and finds the two moments in its log, so the figure
 * depends on the wording of those lines.
 */
#include "Measure.h"

#include "DevServer/DevServer.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Host/Time.h"
#include "Engine/Scene/SceneLoader.h"
#include "Support/SettingOverride.h"
#include "Support/TestBackend.h"

#include <filesystem>

namespace Veltra::Bench {
namespace {

/// Launches at the real pace, and answers the frames from the logo's end to the sample's `Run`.
int64_t framesOfALaunch(const std::string& dataFolder)
{
    int64_t logoEnd = 0;
    // Stays empty if an error ends the launch first, which tells that case from a real count.
    std::optional<int64_t> frames;
    Application::SetDataFolder(dataFolder);
    Log::SetEchoEnabled(false);
    Log::AddListener([&](LogLevel level, const std::string& line) {
        if (Strings::Contains(line, "[LaunchFlowApp] 启动"))
            logoEnd = Time::FrameCount();
        // With the logo's end at frame 90 and the sample at frame 104, the answer is 14.
        if (Strings::Contains(line, "[Sample] running"))
            frames = Time::FrameCount() - logoEnd;
        // Errors quit as well; otherwise a failed launch could keep `Run` going without end.
        if (frames || level >= LogLevel::Error)
            Application::Quit();
    });
    SceneLoader::LoadBootScene();
    FrameLoop::Run();
    Application::Shutdown();
    if (!frames)
        throw Error("The launch did not reach the sample.");
    return *frames;
}

double warmLaunchFrames()
{
    const Dev::DevServer backend({.CdnFolder = TestBackend::BuiltCdn()});
    // These overrides live to the end of the function, so they cover all four launches.
    const SettingOverride gateway("VELTRA_GATEWAY_URL", backend.Url()), cdn("VELTRA_CDN_URL", backend.Url()),
        analytics("VELTRA_ANALYTICS_URL", backend.Url());
    const std::string dataFolder = std::filesystem::temp_directory_path() / ("veltra-bench-" + Random::HexId());

    // Its count is dropped: this launch only fills the empty folder for the three that follow.
    framesOfALaunch(dataFolder);
    const int64_t frames =
        std::min({framesOfALaunch(dataFolder), framesOfALaunch(dataFolder), framesOfALaunch(dataFolder)});
    std::filesystem::remove_all(dataFolder);
    return static_cast<double>(frames);
}

const Measure warmLaunch{"warm_launch_frames", 20, &warmLaunchFrames};

} // namespace
} // namespace Veltra::Bench
