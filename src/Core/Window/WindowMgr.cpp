// The manager's configuration, its stack and the passes that follow every change of the stack.
#include "Core/Window/WindowMgr.h"

#include "Core/Logger/VLogger.h"
#include "Core/Window/Setting/WindowSetting.h"
#include "Core/Window/WindowLoading.h"
#include "Core/Window/WindowMask.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SortingLayer.h"
#include "Engine/Scene/Scene.h"

namespace Veltra::Core {
namespace {

// The order of the lowest visible window. If that window uses the global mask, the mask gets 9.
constexpr int32_t FirstSortingOrder = 10;

Ref<SceneObject> requireObject(const std::string& path)
{
    if (Ref<SceneObject> object = Scene::Find(path))
        return object;
    throw InvalidOperationError("The scene has no active object " + path + ".");
}

} // namespace

WindowMgr& WindowMgr::WithProvider(std::shared_ptr<IWindowAnimProvider> providerAnim,
                                   std::shared_ptr<IWindowLoaderProvider> providerLoader,
                                   std::shared_ptr<IWindowSoundProvider> providerSound)
{
    if (!providerAnim)
        throw ArgumentError("providerAnim must not be null.");
    _providerAnim = std::move(providerAnim);
    if (!providerLoader)
        throw ArgumentError("providerLoader must not be null.");
    _providerLoader = std::move(providerLoader);
    _providerSound = std::move(providerSound);
    return *this;
}

WindowMgr& WindowMgr::SetBeforeAwakeProcessor(Action<Ref<SceneObject>> processor)
{
    _beforeAwakeProcessor = std::move(processor);
    return *this;
}

WindowMgr& WindowMgr::SetOnWindowLoadRetry(RetryCallback callback)
{
    _onLoadRetry = std::move(callback);
    return *this;
}

WindowMgr& WindowMgr::SetOnWindowLoadFailed(FailureCallback callback)
{
    _onLoadFailed = std::move(callback);
    return *this;
}

WindowMgr& WindowMgr::SetOnWindowPromptRetry(RetryPrompt callback)
{
    _onPromptRetry = std::move(callback);
    return *this;
}

void WindowMgr::Init()
{
    // A missing mask is logged and tolerated, as `updateGlobalMask` returns early without one.
    if ((_windowMask = Scene::FindFirst<WindowMask>(Search::IncludeInactive)))
        _windowMask->Init();
    else
        VLOG_ERROR(
            "===================================== 错误: 启动场景中未放置UIMask =====================================");

    if ((_windowLoading = Scene::FindFirst<WindowLoading>(Search::IncludeInactive)))
        _windowLoading->Init();
    else
        VLOG_ERROR("===================================== 错误: 启动场景中未放置WindowLoading "
                   "=====================================");

    WindowSetting::I();
    _uiCamera = requireObject("UICamera")->GetComponent<Camera>();
    _uiRoot = requireObject("UIRoot/UI");
}

// Declares the options once per class and shares them among all its windows. The key is the type,
// so two classes with the same simple name keep separate options.
std::shared_ptr<const WindowOptionsAttribute> WindowMgr::getWindowOptions(const WindowClass& type)
{
    auto& options = _optionsCache[type.Type];
    if (!options)
        options = std::make_shared<WindowOptionsAttribute>(type.DeclareOptions());
    return options;
}

WindowMgr::Window WindowMgr::findRegistered(const std::string& name) const
{
    const auto found = _allWindowDic.find(name);
    return found == _allWindowDic.end() ? nullptr : found->second;
}

WindowMgr::Window WindowMgr::findInStack(const std::string& name) const
{
    const auto found = std::ranges::find(_allWindowList, name, &WindowBase::Name);
    return found == _allWindowList.end() ? nullptr : *found;
}

/// By then the name may belong to a newer window, which stays.
void WindowMgr::unregister(const Window& win)
{
    std::erase(_allWindowList, win);
    if (findRegistered(win->Name()) == win)
        _allWindowDic.erase(win->Name());
}

// Erasing first keeps a window from being in the stack twice. An `IsAlwaysBase` window goes to the
// very bottom, even below other base windows: opening X and then Y, both base, over A gives Y, X,
// A.
void WindowMgr::moveToTop(const Window& win)
{
    std::erase(_allWindowList, win);
    _allWindowList.insert(win->Options->IsAlwaysBase ? _allWindowList.begin() : _allWindowList.end(), win);
}

void WindowMgr::showWindow(const Window& win, const std::shared_ptr<WindowParameter>& parameter,
                           WindowMaskOrigin origin)
{
    // Noted now because `DoShow` changes the visibility, and both the branch and the last line
    // need the earlier state.
    const bool wasVisible = win->Visible();
    if (wasVisible)
        win->SetParameter(parameter);
    // A window without objects, or one that has been closed, must not enter the stack.
    if (!win->GetSceneObject() || win->State() == WindowState::Closed)
        return;

    moveToTop(win);
    if (wasVisible) {
        win->GetSceneObject()->SetAsLastSibling();
        win->DoRefresh();
    } else {
        // If the flag stayed set, `doUncoverWindow` would show the window a second time in the
        // passes below.
        win->IsAutoHidden = false;
        win->DoShow(WindowState::Visible);
    }
    runPasses(!wasVisible && origin == WindowMaskOrigin::CreateWindow);
}

/// A hook that changes the stack runs all the passes again before it returns. A pass that it interrupted then
/// stops, because what it had worked out is stale.
void WindowMgr::runPasses(bool isFirstPresent)
{
    // Makes the tickets of passes that are still running further up the call stack stale.
    _passRuns.Overtake();
    // The order matters: covering settles which windows are visible, sorting numbers just those,
    // and the last step picks the top one and places the mask by its new order.
    updateCoverWindowVisible();
    updateVisibleWindowsSortingOrder();
    notifyTopWindowChanged(isFirstPresent);
}

// Walks from the top down and hides what lies under a covering window. With A, B, C from the
// bottom and B full screen, C and B stay while A is hidden, unless A has `KeepVisibleWhenCovered`.
// Once B is gone, the next run shows A again.
void WindowMgr::updateCoverWindowVisible()
{
    const LatestOnly::Ticket run = _passRuns.Latest();
    // A copy, because the hooks called in the loop may change the stack.
    const std::vector<Window> topDown(_allWindowList.rbegin(), _allWindowList.rend());
    bool isCovered = false;
    for (const Window& win : topDown) {
        // A window hidden on request stays hidden and covers nothing.
        if (!win->Visible() && !win->IsAutoHidden)
            continue;
        if (isCovered && !win->KeepVisibleWhenCovered)
            doCoverWindow(*win);
        else
            doUncoverWindow(*win);
        if (!_passRuns.IsLatest(run))
            return;
        // Updated after the window itself was handled, so that a full-screen window does not hide
        // itself.
        isCovered = isCovered || win->Options->IsFullScreen || win->HideCoveredWindows;
    }
}

void WindowMgr::doCoverWindow(WindowBase& win)
{
    if (win.Visible()) {
        // Set before the hide, because a hook may run the passes again, and they would skip a
        // hidden window without this mark.
        win.IsAutoHidden = true;
        win.DoHide(WindowState::Hidden);
    }
}

void WindowMgr::doUncoverWindow(WindowBase& win)
{
    // The flag is cleared before the show, so that passes run from a hook do not show the window
    // again.
    if (std::exchange(win.IsAutoHidden, false))
        win.DoShow(WindowState::Visible);
}

// Numbers the visible windows from the bottom up. With a thickness of 100 each, two windows get 10
// and 110. One with `IsSkipSortingOrder` gets an order but does not advance it, so the next window
// receives the same number.
void WindowMgr::updateVisibleWindowsSortingOrder()
{
    const LatestOnly::Ticket run = _passRuns.Latest();
    int32_t order = FirstSortingOrder;
    for (const Window& win : std::vector(_allWindowList)) {
        if (!win->Visible())
            continue;
        win->SetSortingOrder(order);
        if (!_passRuns.IsLatest(run))
            return;
        if (!win->Options->IsSkipSortingOrder)
            order += win->Options->SortingOrderThickness;
    }
}

WindowMgr::Window WindowMgr::getLogicalTopWindow(bool mustUseGlobalMask) const
{
    const auto layerOf = [](const Window& win) { return SortingLayer::ValueOf(win->SortingLayerName()); };
    Window top;
    for (const Window& win : _allWindowList) {
        const bool counts = win->Visible() && !win->Options->IsTransparentWindow &&
                            (win->Options->IsUseGlobalMask || !mustUseGlobalMask);
        // On equal layers the later window wins, as it is higher in the stack. For layer values 1,
        // 2, 1 from the bottom, the middle window is the top one.
        if (counts && (!top || layerOf(win) >= layerOf(top)))
            top = win;
    }
    return top;
}

void WindowMgr::notifyTopWindowChanged(bool isFirstPresent)
{
    const Window current = _currentTopWindow = getLogicalTopWindow();
    // Noted before the hooks run, or one that changes the stack would be told the same thing again without end.
    const Window previous = std::exchange(_previousTopWindow, current);
    if (current != previous) {
        // A previous top window that was hidden or closed is not told that it is covered.
        if (previous && previous->Visible())
            previous->DoCovered({current});
        // `OnCovered` may have changed the stack. The passes it ran have then replaced
        // `_currentTopWindow` and notified the new one, so an outdated window is not told here.
        if (current && current == _currentTopWindow)
            isFirstPresent ? current->DoPresent({previous}) : current->DoRepresent({previous});
    }
    // Needed even when the top window is the same: the window that uses the mask may be a
    // different one, and its order may have changed.
    updateGlobalMask();
}

void WindowMgr::updateGlobalMask()
{
    if (!_windowMask)
        return;
    const Window maskWindow = getLogicalTopWindow(true);
    if (!maskWindow) {
        _windowMask->HideMask();
        return;
    }
    _windowMask->SetSortingLayerName(maskWindow->SortingLayerName(), maskWindow->Name());
    // One below its window: for a window at 110 the mask gets 109, still above a window at 10 in
    // the same layer.
    _windowMask->SetSortingOrder(maskWindow->SortingOrderBase() - 1, maskWindow->Name());
    _windowMask->SetClickCallback({maskWindow.get(), &WindowBase::DoMaskClick});
    // Fades in only from hidden. A mask that moves from one window to another stays fully shown
    // instead of starting again from nothing.
    _windowMask->IsShowing() ? _windowMask->ShowMask() : _windowMask->ShowMaskAnim();
}

} // namespace Veltra::Core
