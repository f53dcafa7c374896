#pragma once

#include "Core/Window/WindowMgr.h"

/// Each opens `TOpen` and, only when that is then visible, closes or hides the other windows in the order named.
/// `callback` goes with the last of them.
namespace Veltra::Core::WindowMgrExtensions {

template <class TOpen, class... TClose>
    requires(sizeof...(TClose) > 0)
Task<std::shared_ptr<TOpen>> OpenWindowThenClose(WindowMgr& mgr, std::shared_ptr<WindowParameter> parameter = nullptr,
                                                 WindowContext ctx = {}, Action<> callback = nullptr)
{
    const auto window = co_await mgr.OpenWindow<TOpen>(std::move(parameter));
    size_t left = sizeof...(TClose);
    if (window && window->Visible())
        (mgr.CloseWindow<TClose>(ctx, --left == 0 ? callback : nullptr), ...);
    co_return window;
}

template <class TOpen, class... THide>
    requires(sizeof...(THide) > 0)
Task<std::shared_ptr<TOpen>> OpenWindowThenHide(WindowMgr& mgr, std::shared_ptr<WindowParameter> parameter = nullptr,
                                                Action<> callback = nullptr)
{
    const auto window = co_await mgr.OpenWindow<TOpen>(std::move(parameter));
    size_t left = sizeof...(THide);
    if (window && window->Visible())
        (mgr.HideWindow<THide>(--left == 0 ? callback : nullptr), ...);
    co_return window;
}

} // namespace Veltra::Core::WindowMgrExtensions
