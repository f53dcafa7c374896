#include "Bridge/Host/SimulatedHost.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Signature.h"
#include "Engine/Content/ContentLayout.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Host/ScriptPlayer.h"
#include "Engine/Host/Settings.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/SceneLoader.h"
#include "Launcher/LaunchOptions.h"

#include <atomic>
#include <csignal>

namespace Veltra {
namespace {

std::atomic<bool> isInterrupted = false;

const FrameSystem quitWhenInterrupted{FramePhase::Input, [] {
                                          if (isInterrupted)
                                              Application::Quit();
                                      }};

/// The first Ctrl-C or request to end quits in good order, so that what is stored gets saved; a second one kills.
void handleSignals()
{
    struct sigaction action{};
    action.sa_handler = [](int) { isInterrupted = true; };
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

void setUpDevice(const LaunchOptions& options)
{
    // A broken key list would refuse every update in silence; it is better found at once.
    TrustedKeys::Parse(Settings::Get(ContentLayout::TrustedKeysSetting));
    if (options.DataFolder)
        Application::SetDataFolder(*options.DataFolder);
    // Before any window: a launch that cannot store what it downloads would only ever ask the player to retry.
    Files::CreateWritableFolder(Application::DataFolder());

    Screen::SetSize(options.ScreenWidth, options.ScreenHeight);
    if (options.SafeArea)
        Screen::SetSafeArea(*options.SafeArea);
    if (!options.IsHeadless)
        Display::OpenWindow(Application::ProductName());
}

std::shared_ptr<Bridge::SimulatedHost> installHost(const LaunchOptions& options)
{
    const auto host = std::make_shared<Bridge::SimulatedHost>();
    for (const auto& [key, value] : options.LaunchQuery)
        host->AddLaunchQuery(key, value);
    if (options.IsDirectAd)
        host->EnterDirectAd();
    Bridge::PlatformHost::Install(host);
    return host;
}

Task<> playAndQuit(ScriptPlayer& player)
{
    const bool hasSucceeded = co_await player.Play();
    Application::Quit(hasSucceeded ? Success : Failure);
}

int run(const LaunchOptions& options)
{
    const auto host = installHost(options);
    std::optional<ScriptPlayer> player;
    if (options.PlayerScript)
        player.emplace(*options.PlayerScript, [host] { host->LeaveDirectAd(); });

    try {
        setUpDevice(options);
        SceneLoader::LoadBootScene();
    } catch (const std::exception& error) {
        Log::Error(Format("[Launcher] Cannot start: {0}", error.what()));
        return Failure;
    }

    if (player)
        playAndQuit(*player).Forget();
    FrameLoop::Run();

    if (player && player->CurrentLine() != 0)
        Log::Warning(Format("[Script] The app quit at line {0}", player->CurrentLine()));
    return Application::ExitStatus();
}

} // namespace
} // namespace Veltra

int main(int argc, char** argv)
{
    using namespace Veltra;

    const auto parsed = LaunchOptions::Parse(argc, argv);
    if (const ExitStatus* status = std::get_if<ExitStatus>(&parsed))
        return *status;

    handleSignals();
    const int status = run(std::get<LaunchOptions>(parsed));
    Application::Shutdown();
    return status;
}
