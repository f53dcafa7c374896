/*
 * Creates windows from loaded templates, shows them, and counts the opens that want the loading
 * indicator. An open first looks for a registered window of the same name and shows that one
 * again; otherwise `createWindow` registers a new window, loads its template with retries, binds
 * it and runs its load and awake hooks. Registration comes before the first wait, so a second open
 * of the same name waits for the first instead of loading twice. A close may arrive during any
 * wait, which is why the state is checked again after each stage.
 */
#include "Core/Window/WindowMgr.h"

#include "Core/Async/ScopeGuard.h"
#include "Core/Logger/VLogger.h"
#include "Core/Window/Setting/WindowSetting.h"
#include "Core/Window/WindowLoading.h"
#include "Engine/Async/Wait.h"
#include "Engine/Host/Application.h"

namespace Veltra::Core {
namespace {

using Load = Task<Ref<SceneObject>>;

/// A loader cannot be stopped, so what it delivers after a cancellation is destroyed on arrival.
Load awaitLoader(Load load, CancellationToken token)
{
    // `awaited` ends as soon as the token is cancelled, while `load` runs on. The callback holds
    // both tasks, so it can still tell at the loader's end whether anyone took the object.
    const Load awaited = WithCancellation(load, std::move(token));
    load.WhenDone([load, awaited] {
        if (awaited.IsCancelled() && load.IsSucceeded() && load.Result())
            load.Result()->Destroy();
    });
    return awaited;
}

} // namespace

Task<WindowMgr::Window> WindowMgr::openWindow(WindowClass type, std::shared_ptr<WindowParameter> parameter)
{
    if (!parameter)
        parameter = std::make_shared<WindowParameter>();
    // A window is found here even while it is still being created, and `reopenWindow` then waits
    // for it.
    if (const Window existing = findRegistered(type.Name))
        co_return co_await reopenWindow(existing, parameter);

    const bool isCounted = getWindowOptions(type)->IsShowLoading;
    // The guard lives until the coroutine ends, so the count taken by `showLoading` is given back
    // on failure and on exceptions too.
    const auto indicator = ScopeGuard::Lock(isCounted ? Action<>(this, &WindowMgr::showLoading) : nullptr,
                                            isCounted ? Action<>(this, &WindowMgr::hideLoading) : nullptr);
    const Window win = co_await createWindow(type, parameter);
    if (win) {
        // Also when a hook throws: the window stays, and other opens are waiting for it.
        const auto finish = ScopeGuard::Lock(nullptr, {win.get(), &WindowBase::DoFinishCreate});
        showWindow(win, nullptr, WindowMaskOrigin::CreateWindow);
    }
    co_return win;
}

Task<WindowMgr::Window> WindowMgr::reopenWindow(Window win, std::shared_ptr<WindowParameter> parameter)
{
    // Compares the window itself and not just its name: if it was closed and the name opened anew,
    // another window is registered, and this wait must end with none.
    const auto isGone = [&] { return findRegistered(win->Name()) != win; };
    co_await WaitUntil([&] { return win->HasFinishCreate() || isGone(); });
    if (isGone())
        co_return nullptr;
    win->SetParameter(parameter);
    showWindow(win, parameter, WindowMaskOrigin::ShowWindow);
    co_return win;
}

Task<> WindowMgr::preLoadWindow(WindowClass type)
{
    if (findRegistered(type.Name)) {
        VLOG_WARNING_LINE("窗口[" + type.Name + "]已存在，跳过预加载");
        co_return;
    }
    // Finishing the creation without showing the window lets a later open get past the wait in
    // `reopenWindow`.
    if (const Window win = co_await createWindow(type, nullptr))
        win->DoFinishCreate();
    VLOG_WARNING_LINE("窗口[" + type.Name + "]预加载完成");
}

Task<WindowMgr::Window> WindowMgr::createWindow(WindowClass type, std::shared_ptr<WindowParameter> parameter)
{
    const Window win = type.Make();
    win->enter(WindowState::Loading);
    win->Options = getWindowOptions(type);
    win->BeforeAwakeProcessor = _beforeAwakeProcessor;
    win->_name = type.Name;
    _allWindowDic[type.Name] = win;

    Ref<SceneObject> obj;
    try {
        obj = co_await loadTemplate(type.Name, win->DoResolveLoadAddress(parameter));
        if (!obj) {
            unregister(win);
            co_return nullptr;
        }
        // Still inside the try, so that a failure while binding also unregisters the window and
        // destroys the loaded object.
        bindWindow(*win, obj, parameter);
    } catch (...) {
        unregister(win);
        if (obj)
            obj->Destroy();
        throw;
    }

    // An error in these hooks is logged and the window kept, unlike a failed load. The flag is
    // tested before each hook and at the end, because the window can be closed while `DoLoad` is
    // waiting.
    try {
        if (!win->hasBegunToClose())
            co_await win->DoLoad();
        if (!win->hasBegunToClose())
            win->DoAwake();
    } catch (const std::exception& error) {
        VLOG_ERROR(error);
    }
    co_return win->hasBegunToClose() ? nullptr : win;
}

/// Answers none, after saying why, when the load fails or is cancelled.
Load WindowMgr::loadTemplate(std::string name, std::string address)
{
    const CancellationSource source;
    _loadingCancelTokenDic[name] = source;

    Ref<SceneObject> obj;
    try {
        obj = co_await loadWindowWithRetry(name, address, source.Token());
        if (!obj)
            VLOG_ERROR("没有找到对应的窗口，窗口名称为: " + name);
    } catch (const std::exception& error) {
        VLOG_ERROR(error);
    }

    // A cancellation has taken the entry out already, and the name may have a newer load by now.
    if (!source.IsCancelled()) {
        _loadingCancelTokenDic.erase(name);
        co_return obj;
    }
    // An object that arrived in spite of the cancellation has no window to go to.
    if (obj)
        obj->Destroy();
    co_return nullptr;
}

Load WindowMgr::loadWindowWithRetry(std::string name, std::string address, CancellationToken token)
{
    if (!_providerLoader)
        throw InvalidOperationError("WindowMgr has no loader; call WithProvider first.");

    // Counts retries, not attempts: a value of 2 allows three loads, with `_onLoadRetry` told 1
    // and then 2. A negative value still gives one load.
    const int32_t maxRetry = std::max(0, WindowSetting::Required().LOAD_RETRY_COUNT);
    std::exception_ptr lastError;
    for (int32_t attempt = 0; attempt <= maxRetry; ++attempt) {
        try {
            token.ThrowIfCancelled();
            if (const auto obj = co_await awaitLoader(_providerLoader->LoadWindow(address, _uiRoot), token))
                co_return obj;
            // An earlier exception says more than an empty result, so it is kept as the error to
            // report.
            if (!lastError)
                lastError = std::make_exception_ptr(Error("LoadWindow returned null for " + name));
        } catch (const std::exception& error) {
            Log::Error(ErrorText(error));
            lastError = std::current_exception();
            // A cancellation is no failed attempt. It leaves the loop at once, without a retry or
            // a call to `_onLoadFailed`.
            if (IsCancellation(lastError))
                throw;
        }

        if (attempt == maxRetry)
            break;
        _onLoadRetry.CallIfSet(name, attempt + 1, lastError);
        // Must stay outside the handler above, since C++ allows no `co_await` in a catch block. A
        // refusal ends the retries early and is reported as a failed load.
        if (_onPromptRetry && !co_await WithCancellation(_onPromptRetry(name, lastError), token))
            break;
    }
    _onLoadFailed.CallIfSet(name, lastError);
    VLOG_ERROR("窗口资源加载失败: " + name + ", 错误: " + ErrorMessage(lastError));
    co_return nullptr;
}

void WindowMgr::bindWindow(WindowBase& win, const Ref<SceneObject>& obj,
                           const std::shared_ptr<WindowParameter>& parameter)
{
    obj->SetParent(_uiRoot);
    const Ref<Transform> transform = obj->GetTransform();
    transform->SetLocalScale(Vector3(1));
    transform->SetLocalEulerAngles({});
    win.ProviderAnim = _providerAnim;
    win.ProviderSound = _providerSound;
    transform->Stretch();

    win.BindObj(obj, win.Name());
    // Stays hidden through loading and awaking, until `showWindow` is called.
    win.SetVisible(false);
    win.SetParameter(parameter);
}

void WindowMgr::showLoading()
{
    // Only the step from 0 to 1 shows the indicator, and only the step back to 0 hides it, so
    // overlapping opens share one.
    if (_loadingWindowCount++ == 0 && _windowLoading)
        _windowLoading->Show();
}

void WindowMgr::hideLoading()
{
    _loadingWindowCount = std::max(0, _loadingWindowCount - 1);
    if (_loadingWindowCount == 0 && _windowLoading && !Application::IsShuttingDown())
        _windowLoading->Hide();
}

} // namespace Veltra::Core
