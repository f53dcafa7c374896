/*
 * Keeps the app's folders, flags and listeners, and begins and ends a run. Flags and listeners sit
 * in a `RunState`, while the folders and the list of startup hooks are statics that outlast it.
 * `Quit` only records a status for the frame loop to notice; `Shutdown` does the tearing down, in
 * a fixed order.
 */
#include "Engine/Host/Application.h"

#include "Engine/Async/Threads.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/Settings.h"
#include "Engine/Scene/World.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <optional>

namespace Veltra {
namespace {

namespace fs = std::filesystem;

// With XDG_DATA_HOME unset or empty and HOME=/home/user, this gives
// /home/user/.local/share/veltra. With neither set, the path starts at the working folder.
fs::path defaultDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".local/share") / "veltra";
}

std::string folderPath(const fs::path& folder)
{
    // The added "" ends the path in a slash, which `parent_path` then strips, so "/a/b" and
    // "/a/b/" both give "/a/b". Without it, "/a/b" would lose its "b".
    return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

/// Found from this library's own file, and before `main` can change the working folder.
const std::string shareFolder = [] {
    Dl_info library{};
    dladdr(reinterpret_cast<const void*>(&Application::ShareFolder), &library);
    // A library at /usr/lib/x.so gives /usr/share/veltra, after symbolic links are resolved.
    return folderPath(fs::weakly_canonical(library.dli_fname).parent_path() / "../share/veltra");
}();

// These outlast the `RunState`s, whose destructors may still save something. `Shutdown` resets them last.
struct Folders {
    std::string Data = folderPath(defaultDataFolder());
    // Needs `shareFolder` to be defined above, as globals of one source file are initialised in
    // order.
    std::string StreamingAssets = shareFolder + "/streaming";
} folders;

// Kept out of `AppState`, which `Shutdown` drops while this must still be true.
bool isShuttingDown = false;

struct AppState {
    bool IsEditor = false;
    bool IsPlaying = true;
    bool RunsInBackground = false;
    bool IsPaused = false;
    bool HasFocus = true;
    // Empty until `Quit` is called, so that a requested status of 0 differs from no request.
    std::optional<int32_t> ExitStatus;
    size_t StartupHooksRun = 0;
    DelegateList<bool> PauseChanged;
    DelegateList<> Quitting;
};
RunState<AppState> app;

std::vector<void (*)()>& startupHooks()
{
    // Local to the function, so that it exists whenever a static `StartupHook` in another source
    // file registers itself.
    static std::vector<void (*)()> all;
    return all;
}

void dropWorkUnderWay()
{
    Detail::FinishBackgroundWork();
    Detail::TaskState::DropAllFrames();
}

} // namespace

StartupHook::StartupHook(void (*run)())
{
    startupHooks().push_back(run);
}

std::string Application::Version()
{
    return Settings::Get("VELTRA_APP_VERSION");
}

std::string Application::DataFolder()
{
    // A folder that cannot be made shows as the error of whoever writes there.
    std::error_code ignored;
    fs::create_directories(folders.Data, ignored);
    return folders.Data;
}

void Application::SetDataFolder(const std::string& folder)
{
    folders.Data = folderPath(folder);
}

std::string Application::ShareFolder()
{
    return shareFolder;
}

std::string Application::StreamingAssetsFolder()
{
    return folders.StreamingAssets;
}

void Application::SetStreamingAssetsFolder(const std::string& folder)
{
    // A URL is kept as it is, since `folderPath` would make it absolute and shorten its "//".
    const bool isUrl = folder.find("://") != std::string::npos;
    folders.StreamingAssets = isUrl ? folder : folderPath(folder);
}

bool Application::IsEditor()
{
    return app->IsEditor;
}

bool Application::IsPlaying()
{
    return app->IsPlaying;
}

void Application::SetEditorState(bool isEditor, bool isPlaying)
{
    app->IsEditor = isEditor;
    app->IsPlaying = isPlaying;
}

bool Application::RunsInBackground()
{
    return app->RunsInBackground;
}

void Application::SetRunsInBackground(bool runs)
{
    app->RunsInBackground = runs;
}

bool Application::IsPaused()
{
    return app->IsPaused;
}

void Application::SetPaused(bool isPaused)
{
    // The flag changes before anyone is told, so listeners read the new state, and setting the
    // same state again from a listener does nothing.
    if (std::exchange(app->IsPaused, isPaused) == isPaused)
        return;
    Detail::World::I().SendPause(isPaused);
    RunGuarded([&] { app->PauseChanged(isPaused); });
}

void Application::SetFocused(bool hasFocus)
{
    if (std::exchange(app->HasFocus, hasFocus) != hasFocus)
        Detail::World::I().SendFocus(hasFocus);
}

DelegateList<bool>& Application::PauseChanged()
{
    return app->PauseChanged;
}

DelegateList<>& Application::Quitting()
{
    return app->Quitting;
}

void Application::Quit(int32_t exitStatus)
{
    if (!app->ExitStatus)
        app->ExitStatus = exitStatus;
}

bool Application::IsQuitRequested()
{
    return app->ExitStatus.has_value();
}

int32_t Application::ExitStatus()
{
    return app->ExitStatus.value_or(0);
}

void Application::Shutdown()
{
    Detail::World::I().SendQuit();
    RunGuarded(app->Quitting);

    isShuttingDown = true;
    dropWorkUnderWay();
    Detail::World::I().DestroyEverything();
    // Destructors that ran in the step before may have started work or made state again, so both
    // kinds of clearing are repeated.
    dropWorkUnderWay();
    Detail::RunStates::DropAll();
    dropWorkUnderWay();
    Detail::RunStates::DropAll();
    folders = {};
    isShuttingDown = false;
}

bool Application::IsShuttingDown()
{
    return isShuttingDown;
}

void Application::RunStartupHooks()
{
    // The counter rises before the hook runs, so a hook that throws or calls back into here is not
    // run twice. The size is read anew each time, which picks up hooks added meanwhile.
    while (app->StartupHooksRun < startupHooks().size())
        RunGuarded(startupHooks()[app->StartupHooksRun++]);
}

} // namespace Veltra
