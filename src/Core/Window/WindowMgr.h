#pragma once

#include "Core/Manager/Singleton.h"
#include "Core/Window/WindowBase.h"
#include "Engine/Base/LatestOnly.h"

#include <typeindex>
#include <unordered_map>

namespace Veltra {
class Camera;
}

namespace Veltra::Core {

class WindowLoading;
class WindowMask;

enum class WindowMaskOrigin { HideWindow, ShowWindow, CloseWindow, CreateWindow };

/// Opens, stacks, hides and closes the windows, at most one of each class, and owns them from the start of an open
/// to the end of the close. A window's hooks may open and close windows. Main thread only.
class WindowMgr : public Singleton<WindowMgr> {
public:
    using RetryCallback = Action<const std::string& /*name*/, int32_t /*attempt*/, std::exception_ptr>;
    using FailureCallback = Action<const std::string& /*name*/, std::exception_ptr>;
    /// Answers whether to try again.
    using RetryPrompt = Delegate<Task<bool>(std::string /*name*/, std::exception_ptr)>;

    // Configuration

    /// Only `providerSound` may be null.
    WindowMgr& WithProvider(std::shared_ptr<IWindowAnimProvider> providerAnim,
                            std::shared_ptr<IWindowLoaderProvider> providerLoader,
                            std::shared_ptr<IWindowSoundProvider> providerSound);
    /// Runs on each new window's root, just before the window awakes.
    WindowMgr& SetBeforeAwakeProcessor(Action<Ref<SceneObject>> processor);
    WindowMgr& SetOnWindowLoadRetry(RetryCallback callback);
    WindowMgr& SetOnWindowLoadFailed(FailureCallback callback);
    WindowMgr& SetOnWindowPromptRetry(RetryPrompt callback);

    /// Finds the scene's mask, loading indicator, "UICamera" and "UIRoot/UI". Throws without either of the last two.
    void Init();

    const Ref<Camera>& GetCamera() const { return _uiCamera; }
    void SetUICamera(Ref<Camera> camera) { _uiCamera = std::move(camera); }
    /// The parent of all windows.
    const Ref<SceneObject>& UIRoot() const { return _uiRoot; }
    const Ref<WindowMask>& Mask() const { return _windowMask; }

    /// The highest visible window that is not transparent: by sorting layer first, then by its place in the stack.
    const std::shared_ptr<WindowBase>& CurrentTopWindow() const { return _currentTopWindow; }

    // Opening

    /// Creates and shows the window, or brings the existing one to the top. Answers null when its template could
    /// not be loaded, or it was closed before it could be shown.
    template <std::derived_from<WindowBase> T>
    Task<std::shared_ptr<T>> OpenWindow(std::shared_ptr<WindowParameter> parameter = nullptr)
    {
        co_return as<T>(co_await openWindow(classOf<T>(), std::move(parameter)));
    }

    /// Creates the window without showing it.
    template <std::derived_from<WindowBase> T>
    Task<> PreLoadWindow()
    {
        return preLoadWindow(classOf<T>());
    }

    // Lookups. The first three search the stack, which a window enters at its first show.

    /// Null unless it is visible.
    template <class T>
    std::shared_ptr<T> GetWindow() const
    {
        const auto window = findInStack(TypeName<T>());
        return window && window->Visible() ? as<T>(window) : nullptr;
    }

    template <class T>
    std::shared_ptr<T> GetWindowInAll() const
    {
        return as<T>(findInStack(TypeName<T>()));
    }

    template <class T>
    bool TryGetWindow(std::shared_ptr<T>& window) const
    {
        return (window = GetWindow<T>()) != nullptr;
    }

    /// Whether its template is being loaded.
    bool IsWindowLoading(const std::string& name) const { return _loadingCancelTokenDic.contains(name); }

    template <class T>
    bool IsWindowLoading() const
    {
        return IsWindowLoading(TypeName<T>());
    }

    template <class T>
    bool IsWindowExistsOrLoading() const
    {
        return _allWindowDic.contains(TypeName<T>()) || IsWindowLoading<T>();
    }

    template <class T>
    bool IsWindowShowOrLoading() const
    {
        return IsWindowLoading<T>() || GetWindow<T>();
    }

    // Hiding and closing. A callback runs when the work is done, and not at all when there was nothing to do.

    /// The window stays in the stack, and opening it shows it again.
    void HideWindow(const std::string& name, Action<> callback = nullptr);

    template <class T>
    void HideWindow(Action<> callback = nullptr)
    {
        HideWindow(TypeName<T>(), std::move(callback));
    }

    /// Destroys the window, and hands `ctx` to those who wait for that. While its template loads, cancels the load.
    void CloseWindow(const std::string& name, WindowContext ctx, Action<> callback = nullptr);

    template <class T>
    void CloseWindow(WindowContext ctx = {}, Action<> callback = nullptr)
    {
        CloseWindow(TypeName<T>(), std::move(ctx), std::move(callback));
    }

    /// Leaves transparent windows open. Answers how many closes it began.
    int32_t CloseWindowsAbove(const std::string& targetName, const WindowContext& ctx = {});

    template <class T>
    int32_t CloseWindowsAbove(const WindowContext& ctx = {})
    {
        return CloseWindowsAbove(TypeName<T>(), ctx);
    }

    /// Closes the stack except for the windows named, then has unused assets released.
    void CloseAllWindow(const std::vector<std::string>& filterList = {});

private:
    using Window = std::shared_ptr<WindowBase>;

    struct WindowClass {
        std::string Name;
        std::type_index Type;
        Window (*Make)();
        WindowOptionsAttribute (*DeclareOptions)();
    };

    template <class T>
    static WindowClass classOf()
    {
        return {TypeName<T>(), typeid(T), []() -> Window { return std::make_shared<T>(); }, &T::DeclareOptions};
    }

    template <class T>
    static std::shared_ptr<T> as(const Window& window)
    {
        auto typed = std::dynamic_pointer_cast<T>(window);
        if (window && !typed)
            throw InvalidCastError("The window " + window->Name() + " is of another class with the same name.");
        return typed;
    }

    // WindowMgr.cpp
    std::shared_ptr<const WindowOptionsAttribute> getWindowOptions(const WindowClass& type);
    Window findRegistered(const std::string& name) const;
    Window findInStack(const std::string& name) const;
    void unregister(const Window& win);
    void moveToTop(const Window& win);
    void showWindow(const Window& win, const std::shared_ptr<WindowParameter>& parameter, WindowMaskOrigin origin);
    void runPasses(bool isFirstPresent);
    void updateCoverWindowVisible();
    static void doCoverWindow(WindowBase& win);
    static void doUncoverWindow(WindowBase& win);
    void updateVisibleWindowsSortingOrder();
    Window getLogicalTopWindow(bool mustUseGlobalMask = false) const;
    void notifyTopWindowChanged(bool isFirstPresent);
    void updateGlobalMask();

    // WindowMgrOpening.cpp
    Task<Window> openWindow(WindowClass type, std::shared_ptr<WindowParameter> parameter);
    Task<Window> reopenWindow(Window win, std::shared_ptr<WindowParameter> parameter);
    Task<> preLoadWindow(WindowClass type);
    Task<Window> createWindow(WindowClass type, std::shared_ptr<WindowParameter> parameter);
    Task<Ref<SceneObject>> loadTemplate(std::string name, std::string address);
    Task<Ref<SceneObject>> loadWindowWithRetry(std::string name, std::string address, CancellationToken token);
    void bindWindow(WindowBase& win, const Ref<SceneObject>& obj, const std::shared_ptr<WindowParameter>& parameter);
    void showLoading();
    void hideLoading();

    // WindowMgrClosing.cpp
    Task<> hideWindow(Window win, Action<> callback);
    void cancelWindowLoading(const std::string& name);
    void closeWindow(const Window& win, WindowContext ctx, Action<> callback);
    void closeWindowFinalize(const Window& win, const WindowContext& ctx);

    std::unordered_map<std::type_index, std::shared_ptr<const WindowOptionsAttribute>> _optionsCache;
    Ref<Camera> _uiCamera;
    Ref<SceneObject> _uiRoot;
    /// The stack, bottom first.
    std::vector<Window> _allWindowList;
    /// Also holds the windows that are being created or were only preloaded.
    std::unordered_map<std::string, Window> _allWindowDic;
    Window _previousTopWindow;
    Window _currentTopWindow;
    std::shared_ptr<IWindowAnimProvider> _providerAnim;
    std::shared_ptr<IWindowSoundProvider> _providerSound;
    std::shared_ptr<IWindowLoaderProvider> _providerLoader;
    Action<Ref<SceneObject>> _beforeAwakeProcessor;
    FailureCallback _onLoadFailed;
    RetryCallback _onLoadRetry;
    RetryPrompt _onPromptRetry;
    std::unordered_map<std::string, CancellationSource> _loadingCancelTokenDic;
    int32_t _loadingWindowCount = 0;
    Ref<WindowLoading> _windowLoading;
    Ref<WindowMask> _windowMask;
    /// The runs of the passes, so that one can tell when a hook has made them run again.
    LatestOnly _passRuns;
};

} // namespace Veltra::Core
