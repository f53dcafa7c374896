#pragma once

#include "Core/Window/WindowContext.h"
#include "Core/Window/WindowOptionsAttribute.h"
#include "Core/Window/WindowParameter.h"
#include "Core/Window/WindowProviders.h"
#include "Engine/Base/Enum.h"

namespace Veltra {
class Canvas;
}

namespace Veltra::Core {

enum class WindowState { None, Loading, Loaded, Awaked, Visible, Hiding, Hidden, Closing, Closed };
VELTRA_ENUM(WindowState, None, Loading, Loaded, Awaked, Visible, Hiding, Hidden, Closing, Closed)

/// A window's state and the hooks that its class may override. Derive from `WindowBase`, not from this.
class WindowBehaviour : public std::enable_shared_from_this<WindowBehaviour> {
public:
    WindowBehaviour(const WindowBehaviour&) = delete;
    WindowBehaviour& operator=(const WindowBehaviour&) = delete;
    virtual ~WindowBehaviour() = default;

    /// The root of the window's template copy. None while it loads, destroyed after the close.
    const Ref<SceneObject>& GetSceneObject() const { return _root; }
    Ref<Transform> GetTransform() const { return _root->GetTransform(); }
    const Ref<Canvas>& GetCanvas() const { return _canvas; }

    /// The simple name of its class.
    const std::string& Name() const { return _name; }
    WindowState State() const { return _state; }
    bool Visible() const { return _isVisible; }

    /// From the awake step until the opening animation has ended.
    bool IsOpening() const { return _isOpening; }
    bool IsClosing() const { return _isClosing; }

protected:
    WindowBehaviour() = default;

    /// That of the latest open; never null in a hook, except in `OnResolveLoadAddress`.
    const std::shared_ptr<WindowParameter>& Parameter() const { return _parameter; }

    /// Awaited before `OnAwake`. When it fails the window is shown all the same, without its awake step.
    virtual Task<> OnLoad() { return Task<>::Completed(); }
    virtual void OnAwake() {}
    /// The opening animation has ended. Without one this comes before `OnAwake`.
    virtual void OnOpened() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    /// It was opened again while it was visible.
    virtual void OnRefresh() {}
    virtual void OnDestroy() {}

    /// These two run from the moment the template is bound, and also while the window is hidden.
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}

    /// It became the top window at its first show, or at any later time. The source is the previous top window.
    virtual void OnPresent(const WindowContext& /*ctx*/) {}
    virtual void OnRepresent(const WindowContext& /*ctx*/) {}
    /// It is still visible, but the source is the top window now.
    virtual void OnCovered(const WindowContext& /*ctx*/) {}

    virtual void OnMaskClick() {}
    virtual void OnSortingOrderChanged() {}
    virtual void OnUpdateChildrenSortingOrder() {}
    virtual void OnParameterApplied(const WindowParameter& /*parameter*/) {}

private:
    friend class WindowBase;
    friend class WindowMgr;

    Ref<SceneObject> _root;
    Ref<Canvas> _canvas;
    std::string _name;
    std::shared_ptr<WindowParameter> _parameter;
    WindowState _state = WindowState::None;
    bool _isVisible = false;
    bool _isOpening = false;
    bool _isClosing = false;

    std::shared_ptr<const WindowOptionsAttribute> Options;
    Action<Ref<SceneObject>> BeforeAwakeProcessor;
    std::shared_ptr<IWindowAnimProvider> ProviderAnim;
    std::shared_ptr<IWindowSoundProvider> ProviderSound;
    /// Hidden by the cover pass rather than on request.
    bool IsAutoHidden = false;

    // The options as the latest parameter overrides them.
    bool HideCoveredWindows = false;
    bool KeepVisibleWhenCovered = false;
    bool IsUseAwakeAnim = true;
    bool IsUseShowAnim = false;
    bool IsUseHideAnim = false;
    bool IsUseCloseAnim = false;
    std::string WinOpenSoundName;
    std::string WinCloseSoundName;
};

} // namespace Veltra::Core
