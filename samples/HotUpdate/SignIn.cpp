/*
 * Signs the player in to the gateway and finishes once a login has succeeded. SignInAsync owns the
 * loop: logIn makes one attempt, and after a failure offerRetry opens a window and holds the loop
 * until the player asks for another. The account system is initialised ahead of the loop, since
 * both kinds of attempt go through it. Cancelling the token ends either wait, so a re-launch also
 * gets rid of a loop that is still waiting for an answer.
 */
#include "SignIn.h"

#include "AOT/AOTEntry.h"
#include "AOT/Channel/ChannelData.h"
#include "AOT/Window/UI_AppNetworkRetry.h"
#include "Ability/Account/AccountSystem.h"
#include "Bridge/Platform/VSDKSystem.h"
#include "Core/Localization/LocalizationExtension.h"
#include "Core/Logger/VLogger.h"
#include "Core/Window/WindowMgr.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/OutsideText.h"

namespace HotUpdate {

using namespace Veltra;
using namespace Veltra::Ability::Account;
using namespace Veltra::AOT;
using namespace Veltra::Core;
using LocalizationExtension::GetLngTxt;

namespace {

constexpr const char* GameVersion = "1.0.0";

Task<LoginResult> logIn()
{
    if (const auto saved = AccountSystem::I().LoadSavedGatewaySession()) {
        const LoginResult reconnected = co_await AccountSystem::I().AutoReconnectGateway(saved);
        // An invalid session falls through to the guest login below. Another failure goes back to
        // the caller, so that a passing fault does not swap a saved account for a guest.
        if (reconnected.Code != AccountSystem::SESSION_INVALID)
            co_return reconnected;
    }
    auto request = GatewayLoginExtensions::ToLoginRequest({.AccountPlatform = AccountPlatform::guest});
    request.ClientType = EnumName(ChannelData::GetClientType());
    co_return co_await AccountSystem::I().LoginGateway(request);
}

/// Ends when the player asks for the retry.
Task<> offerRetry()
{
    // Captured by value below: this function returns as soon as the window has been requested,
    // long before the player clicks.
    const CompletionSource<> retry;
    const AppNetworkRetryParam offer{.TextTitle = GetLngTxt("SAMPLE_SIGN_IN_FAILED"),
                                     .TextDescribe = GetLngTxt("UI_LOGIN_DESC_FT"),
                                     .TextBtnCancel = GetLngTxt("SAMPLE_QUIT"),
                                     .TextBtnRetry = GetLngTxt("UI_LOGIN_BTN_RETRY"),
                                     .OnCancelClick = [] { Bridge::VSDKSystem::Lifecycle().ExitMiniProgram(); },
                                     .OnRetryClick = [retry] { retry.TrySetResult(); }};
    WindowMgr::I().OpenWindow<UI_AppNetworkRetry>(WindowParameter::WithData(offer)).Forget();
    return retry.GetTask();
}

} // namespace

Task<> SignInAsync(CancellationToken token)
{
    AccountSystem::I().Init({.AppVersion = Application::Version(),
                             .GameVersion = GameVersion,
                             .GameBaseUrl = ChannelData::GameGatewayUrl(),
                             .IssueChannel = ChannelData::GetIssueChannel()});
    LoginResult login;
    // Each pass calls logIn afresh, so the saved session is looked up again after every retry.
    while (!(login = co_await WithCancellation(logIn(), token)).IsOk) {
        // The message is the gateway's: shown escaped and cut, it cannot forge or flood the log.
        VLOG_WARNING(Format("[Sample] cannot sign in: {0} {1}", login.Code, OutsideText(login.Msg)));
        co_await WithCancellation(offerRetry(), token);
    }
    AOTEntry::I().SetVersionUI(ToText(login.Value.player_id), Application::Version(), GameVersion);
}

} // namespace HotUpdate
