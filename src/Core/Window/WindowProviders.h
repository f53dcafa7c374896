#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"

#include <string>

// What the application hands to `WindowMgr::WithProvider`.
namespace Veltra::Core {

/// Each `onComplete` must run exactly once, and at once when there is nothing to play: a hide or a close ends
/// only through it.
struct IWindowAnimProvider {
    virtual ~IWindowAnimProvider() = default;
    virtual void PlayAnimHide(Ref<SceneObject> rootTrans, Action<> onComplete) = 0;
    virtual void PlayAnimClose(Ref<SceneObject> rootTrans, Action<> onComplete) = 0;
    virtual void PlayAnimAwake(Ref<SceneObject> rootTrans, Action<> onComplete) = 0;
    virtual void PlayAnimShow(Ref<SceneObject> rootTrans, Action<> onComplete) = 0;
    virtual void PlayAnimIdle(Ref<SceneObject> rootTrans) = 0;
};

/// `winName` is the window's load address, which need not be its name.
struct IWindowLoaderProvider {
    virtual ~IWindowLoaderProvider() = default;

    /// The window has been hidden for good, and is about to be destroyed.
    virtual void ReleaseWindow(const std::string& winName) = 0;

    /// A new root under `parent`, which then belongs to the manager. None and an error each count as a failed attempt.
    virtual Task<Ref<SceneObject>> LoadWindow(std::string winName, Ref<SceneObject> parent) = 0;
};

struct IWindowSoundProvider {
    virtual ~IWindowSoundProvider() = default;

    /// The name may be empty.
    virtual void PlaySound(const std::string& soundName) = 0;
};

} // namespace Veltra::Core
