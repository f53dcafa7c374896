/*
 * Takes windows off the screen, either hidden but still registered, or closed and destroyed. Both
 * ways put the window into an in-between state, play an animation if one is wanted, and finish
 * once it has ended. The end of a close unregisters the window, hides it, releases its resource
 * and destroys it, in that order. A window that is still loading has its load cancelled instead,
 * through the token kept in `_loadingCancelTokenDic`.
 */
#include "Core/Window/WindowMgr.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Content/Resources.h"

namespace Veltra::Core {
namespace {

constexpr const char* ManagerName = "Veltra.Core.WindowMgr";

} // namespace

void WindowMgr::HideWindow(const std::string& name, Action<> callback)
{
    hideWindow(findRegistered(name), std::move(callback)).Forget();
}

Task<> WindowMgr::hideWindow(Window win, Action<> callback)
{
    if (!win) {
        VLOG_ERROR(Format("[{0} hideWindow] 隐藏弹框: 没有找到对应的窗口", ManagerName));
        co_return;
    }
    // A hide animation would replace the closing one, and that close would never end.
    if (!win->Visible() || win->State() == WindowState::Hiding || win->hasBegunToClose()) {
        VLOG_ERROR(Format("[{0} hideWindow] 隐藏弹框: 窗口已经隐藏了", ManagerName));
        co_return;
    }

    win->enter(WindowState::Hiding);
    if (win->IsUseHideAnim && _providerAnim) {
        const CompletionSource<> played;
        _providerAnim->PlayAnimHide(win->GetSceneObject(), [played] { played.TrySetResult(); });
        co_await played.GetTask();
    }
    // A close may have begun while the animation played. It then owns the window's state, so the
    // hide steps are skipped, but the callback still runs.
    if (!win->hasBegunToClose()) {
        win->IsAutoHidden = false;
        win->DoHide(WindowState::Hidden);
        runPasses(false);
    }
    callback.CallIfSet();
}

void WindowMgr::CloseWindow(const std::string& name, WindowContext ctx, Action<> callback)
{
    // A load in progress is only cancelled, and `callback` is not called for it.
    if (IsWindowLoading(name))
        cancelWindowLoading(name);
    else
        closeWindow(findRegistered(name), std::move(ctx), std::move(callback));
}

void WindowMgr::cancelWindowLoading(const std::string& name)
{
    // The name is free before anyone hears of the cancellation, so that they can open the window anew.
    const auto load = _loadingCancelTokenDic.extract(name);
    _allWindowDic.erase(load.key());
    load.mapped().Cancel();
}

void WindowMgr::closeWindow(const Window& win, WindowContext ctx, Action<> callback)
{
    if (!win || win->hasBegunToClose())
        return;
    win->enter(WindowState::Closing);
    win->SetClosingFlag(true);
    win->PlayCloseSound();

    // Runs at once, or when the animation ends. The lambda keeps its own `win`, so the window
    // outlives its removal from the registry, and a second run finds it `Closed` and does nothing.
    const Action<> finish(this, [this, win, ctx = std::move(ctx), callback = std::move(callback)] {
        if (win->State() == WindowState::Closed)
            return;
        closeWindowFinalize(win, ctx);
        win->SetClosingFlag(false);
        callback.CallIfSet();
    });
    if (win->IsUseCloseAnim && _providerAnim && win->GetSceneObject())
        _providerAnim->PlayAnimClose(win->GetSceneObject(), finish);
    else
        finish();
}

void WindowMgr::closeWindowFinalize(const Window& win, const WindowContext& ctx)
{
    unregister(win);
    win->DoHide(WindowState::Closed);
    // `ReleaseWindow` expects a window that is hidden for good but not yet destroyed, so it stays
    // between these steps.
    _providerLoader->ReleaseWindow(win->LoadAddress());
    runPasses(false);
    win->DoDestroy(ctx);
    if (win->GetSceneObject())
        win->GetSceneObject()->Destroy();
}

int32_t WindowMgr::CloseWindowsAbove(const std::string& targetName, const WindowContext& ctx)
{
    const auto target =
        std::ranges::find(_allWindowList.rbegin(), _allWindowList.rend(), targetName, &WindowBase::Name);
    if (target == _allWindowList.rend())
        return 0;
    int32_t count = 0;
    // A close without animation unregisters its window at once, so the loop walks a copy of the
    // list. With A, B, C, D listed and B as the target, D and then C are closed, and the result is
    // 2.
    for (const Window& win : std::vector(_allWindowList.rbegin(), target)) {
        if (!win->hasBegunToClose() && !win->Options->IsTransparentWindow) {
            closeWindow(win, ctx, nullptr);
            ++count;
        }
    }
    return count;
}

void WindowMgr::CloseAllWindow(const std::vector<std::string>& filterList)
{
    for (const Window& win : std::vector(_allWindowList.rbegin(), _allWindowList.rend()))
        if (std::ranges::find(filterList, win->Name()) == filterList.end())
            closeWindow(win, {win}, nullptr);
    Resources::UnloadUnused().Forget();
}

} // namespace Veltra::Core
