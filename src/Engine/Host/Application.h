#pragma once

#include "Engine/Base/Delegate.h"

#include <string>

namespace Veltra {

/// As a static object, runs a function once in each run of the engine, before the first scene or frame. A hook of
/// a module that is loaded later runs before the next frame.
struct StartupHook {
    explicit StartupHook(void (*run)());
};

/// The app as a whole: its facts, its folders, and its pausing and ending. Main thread only, except that any
/// thread may read the facts and folders. Folder paths have no closing slash.
class Application {
public:
    static std::string ProductName() { return "Veltra"; }
    static std::string Version();

    /// Where the app keeps what it stores: "veltra" in the XDG data folder, unless it is set. Made on demand.
    static std::string DataFolder();
    static void SetDataFolder(const std::string& folder);

    /// The files that ship with the app.
    static std::string ShareFolder();

    /// Those of them that are read as plain files: the local catalog, the metadata images. May be set to a URL.
    static std::string StreamingAssetsFolder();
    static void SetStreamingAssetsFolder(const std::string& folder);

    /// There is no editor, so these are false and true unless a test changes them.
    static bool IsEditor();
    static bool IsPlaying();
    static void SetEditorState(bool isEditor, bool isPlaying);

    /// Without this, scaled time stands still while the app is paused.
    static bool RunsInBackground();
    static void SetRunsInBackground(bool runs);

    /// A change reaches every component on an active object, through `OnPause` and `OnFocus`.
    static bool IsPaused();
    static void SetPaused(bool isPaused);
    static void SetFocused(bool hasFocus);

    /// For the parts of the engine, which are not components. Raised after the components have heard.
    static DelegateList<bool>& PauseChanged();
    static DelegateList<>& Quitting();

    /// Makes `FrameLoop::Run` return after this frame. The first call decides the exit status.
    static void Quit(int32_t exitStatus = 0);
    static bool IsQuitRequested();
    static int32_t ExitStatus();

    /// Ends the run, outside any frame: tells the components (`OnQuit`), drops the waiting coroutines, destroys
    /// the scene and drops every `RunState`. The next use of the engine begins a fresh run.
    static void Shutdown();

    /// True from the moment `Shutdown` begins to destroy things. Make no objects then.
    static bool IsShuttingDown();

    /// Runs the hooks that have not run yet. Frames and scene loads call it.
    static void RunStartupHooks();
};

} // namespace Veltra
