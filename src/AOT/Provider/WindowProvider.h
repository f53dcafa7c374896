#pragma once

#include "Core/Window/WindowProviders.h"

namespace Veltra::AOT {

/// Plays the clips "anim_ui_in", "anim_ui_out" and "anim_ui_init" of a window's root. Showing and hiding have none.
class WindowAnimProvider : public Core::IWindowAnimProvider {
public:
    void PlayAnimAwake(Ref<SceneObject> content, Action<> onComplete) override;
    void PlayAnimClose(Ref<SceneObject> content, Action<> onComplete) override;
    void PlayAnimIdle(Ref<SceneObject> content) override;
    void PlayAnimShow(Ref<SceneObject>, Action<> onComplete) override { onComplete.CallIfSet(); }
    void PlayAnimHide(Ref<SceneObject>, Action<> onComplete) override { onComplete.CallIfSet(); }
};

/// Loads a window from the resource folder "UI/" when `WindowSetting` lists it there, and else by address.
class WindowLoaderProvider : public Core::IWindowLoaderProvider {
public:
    /// A failure is logged, and answers none.
    Task<Ref<SceneObject>> LoadWindow(std::string address, Ref<SceneObject> parent) override;
    /// A template that was loaded by address goes with its instance.
    void ReleaseWindow(const std::string&) override {}
};

class WindowSoundProvider : public Core::IWindowSoundProvider {
public:
    void PlaySound(const std::string& soundName) override;
};

} // namespace Veltra::AOT
