#include "AOT/Launch/LaunchPrompts.h"

#include "AOT/Window/UI_AppUpdate.h"
#include "Core/Localization/LocalizationExtension.h"
#include "Core/Logger/VLogger.h"
#include "Core/Window/Stock/UI_Alert.h"
#include "Core/Window/Stock/WindowFacadeTools.h"
#include "Core/Window/WindowMgr.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/Format.h"

namespace Veltra::AOT::LaunchPrompts {

using namespace Core;
using LocalizationExtension::GetLngTxt;

namespace {

/// Keeps a flow whose alert never shows from flooding the servers.
constexpr float UnansweredRetrySeconds = 1;

using Reply = Action<bool>;

/// Has `open` open a `Window` that answers through the reply. None when it went unanswered.
template <class Window>
Task<std::optional<bool>> ask(Action<Reply> open, CancellationToken token)
{
    token.ThrowIfCancelled();
    // A window takes its callbacks only when it awakes, so one that exists would never answer this question.
    if (WindowMgr::I().IsWindowExistsOrLoading<Window>())
        co_return std::nullopt;

    const auto answer = std::make_shared<std::optional<bool>>();
    open([answer](bool isConfirmed) { *answer = isConfirmed; });

    const Action<> close = [] { WindowMgr::I().CloseWindow<Window>(); };
    token.Register(close);
    const auto hasEnded = [answer] { return answer->has_value() || !WindowMgr::I().IsWindowShowOrLoading<Window>(); };
    const auto hasOpened = [] {
        const auto window = WindowMgr::I().GetWindow<Window>();
        return window && !window->IsOpening();
    };
    co_await WaitUntil([hasEnded, hasOpened] { return hasEnded() || hasOpened(); }, token);
    // Where a launch comes to rest until someone answers: what a headless run waits for before its screenshot, so only
    // once the window has stopped moving.
    if (!hasEnded())
        VLOG_INFO(Format("[LaunchPrompts] {0} waits for the player", TypeName<Window>()));
    co_await WaitUntil(hasEnded, token);
    token.Unregister(close);
    co_return *answer;
}

void showRetryAlert(const Reply& reply)
{
    WindowFacadeTools::ShowAlert({.TextTitle = GetLngTxt("UI_LOGIN_TITLE_KR"),
                                  .TextBtnSure = GetLngTxt("UI_LOGIN_BTN_RETRY"),
                                  .TextDescribe = GetLngTxt("UI_LOGIN_DESC_FT"),
                                  .OnSureOrCloseClick = [reply] { reply(true); }});
}

void showUpdateWindow(HotUpdateType type, const Reply& reply)
{
    const UI_AppUpdate::Data data{type, [reply](HotUpdateType, bool isConfirmed) { reply(isConfirmed); }};
    WindowMgr::I().OpenWindow<UI_AppUpdate>(WindowParameter::WithData(data)).Forget();
}

} // namespace

Task<> WaitForRetryAsync(CancellationToken token)
{
    if (!co_await ask<UI_Alert>(&showRetryAlert, token))
        co_await Delay(UnansweredRetrySeconds, Clock::Unscaled, token);
}

Task<bool> AskForUpdateAsync(HotUpdateType type, CancellationToken token)
{
    const auto open = [type](const Reply& reply) { showUpdateWindow(type, reply); };
    co_return (co_await ask<UI_AppUpdate>(open, token)).value_or(false);
}

} // namespace Veltra::AOT::LaunchPrompts
