/*
 * Carries the player from a credential to a gateway login. Successful passport and platform
 * sign-ins store `_lastAuthCredential`; `LoginGateway` takes a request built from such a
 * credential or from a saved session, and on success passes the session to memory, storage, the
 * gateway client and analytics in turn. Many methods suspend while a server answers, so state read
 * before the wait may have changed after it; the two real-name calls compare it again before they
 * write. A saved session goes through `LoadSavedGatewaySession` and `AutoReconnectGateway`, which
 * ends in the same `LoginGateway`.
 */
#include "Ability/Account/AccountSystem.h"

#include "Ability/Account/PlatformAuth.h"
#include "Bridge/Analytics/AnalyticsSDKSystem.h"
#include "Bridge/Platform/VSDKSystem.h"
#include "Core/Extension/JsonMapperUtils.h"
#include "Core/LocalStorage/LocalStorageSystem.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Async/CompletionSource.h"
#include "Engine/Base/OutsideText.h"
#include "Service/Gateway/GatewayService.h"
#include "Service/Passport/PassportService.h"
#include "Service/Statistics/StatisticsService.h"

namespace Veltra::Ability::Account {

using namespace Core;
using namespace Service;

namespace {

/// Gives `send` the two callbacks of a gateway call, and yields what they hear.
template <class T, class Send>
Task<Result<T>> resultOf(Send send)
{
    // Both lambdas hold a copy of `answer`. Whichever runs first settles the task, and
    // `TrySetResult` lets a later call pass without effect.
    const CompletionSource<Result<T>> answer;
    send([answer](const T& data) { answer.TrySetResult(Result<T>::Ok(data)); },
         [answer](int64_t code, const std::string& message) { answer.TrySetResult(Result<T>::Fail(code, message)); });
    return answer.GetTask();
}

Task<AuthResult> startAuth(AccountPlatform platform)
{
    switch (platform) {
    case AccountPlatform::wx_minigame:
        return AuthWithWXMinigame::StartAuth();
    case AccountPlatform::wechat:
        return AuthWithWeChat::StartAuth();
    case AccountPlatform::apple_id:
        return AuthWithApple::StartAuth();
    case AccountPlatform::huawei:
        return AuthWithHuawei::StartAuth();
    case AccountPlatform::debug:
        return Task<AuthResult>::Completed(AuthResult::Ok({AccountPlatform::debug, ""}));
    default:
        return Task<AuthResult>::Completed(UnsupportedPlatform(platform));
    }
}

// The platforms left out, such as `wechat`, `apple_id` and `huawei`, need a fresh credential from
// the platform itself, so `LoadSavedGatewaySession` turns their saved sessions down.
bool mayReconnect(AccountPlatform platform)
{
    using enum AccountPlatform;
    return platform == official || platform == wx_minigame || platform == tt_minigame || platform == guest ||
           platform == debug;
}

std::optional<GatewaySession> readStoredSession()
{
    try {
        return Json::Read<std::optional<GatewaySession>>(LocalStorageSystem::GetString(AccountSystem::KEY_SESSION, ""));
    } catch (const FormatError&) {
        // Stored text that cannot be parsed counts as no saved login, so the caller falls back to
        // a normal sign-in.
        return std::nullopt;
    }
}

} // namespace

void AccountSystem::SyncUserLevel(int32_t level)
{
    // Without this check the level would be written into an empty optional while signed out.
    if (_session)
        _session->user_level = level;
}

Task<AuthResult> AccountSystem::AuthOfficialByAliDypns(std::string token)
{
    const AuthResult result = adoptPassportLogin(co_await PassportService::LoginByAliyunDypns(token));
    if (!result.IsOk)
        VLOG_ERROR(Format("使用阿里云本机号码一键登录的Token登录Pasport失败: code={0} msg={1}", result.Code,
                          OutsideText(result.Msg)));
    co_return result;
}

Task<Response> AccountSystem::AuthOfficialSendSmsCode(std::string phone)
{
    return PassportService::SendCode(phone, "login");
}

Task<AuthResult> AccountSystem::AuthOfficialBySMS(std::string phone, std::string code)
{
    co_return adoptPassportLogin(co_await PassportService::LoginByCode(phone, code));
}

Task<AuthResult> AccountSystem::ReqSetRealnameToPassport(std::string realname, std::string idCard)
{
    // A copy, because another sign-in may replace `_lastAuthCredential` while the passport
    // answers. The comparison after the wait is made against it.
    const AuthCredential held = _lastAuthCredential;
    if (held.AccountPlatform != AccountPlatform::official || held.Token.empty()) {
        const std::string message = "尚未登录Passport，不能进行实名认证";
        VLOG_ERROR(message);
        co_return AuthResult::Fail(-1, message);
    }

    AuthResponse response = co_await PassportService::BindIDCard(held.Token, idCard, realname, "zh-CN");
    if (!response.isSuccess())
        VLOG_ERROR(
            Format("请求Passport实名认证失败: code={0} msg={1}", response.status, OutsideText(response.message)));
    // An answer without a token keeps the one already held. Otherwise `adoptPassportLogin` would
    // store an empty token, and the next real-name call would be refused with -1.
    if (response.data.token.empty())
        response.data.token = held.Token;

    // Someone else may have signed in meanwhile.
    if (response.isSuccess() && _lastAuthCredential.Token != held.Token)
        co_return AuthResult::Ok({AccountPlatform::official, response.data.token});
    // A failure comes this way too and is turned into a failed result.
    co_return adoptPassportLogin(response);
}

// Stores the credential and the user of a successful passport answer. A failed answer returns
// before either is written, so the earlier values stay.
AuthResult AccountSystem::adoptPassportLogin(const AuthResponse& response)
{
    if (!response.isSuccess())
        return AuthResult::Fail(response.status, response.message);
    _lastAuthCredential = {AccountPlatform::official, response.data.token};
    _passportUser = response.data.user;
    return AuthResult::Ok(_lastAuthCredential);
}

Task<AuthResult> AccountSystem::AuthAccountPlatform(AccountPlatform platform)
{
    const AuthResult result = co_await startAuth(platform);
    // A failed sign-in keeps the earlier credential.
    if (result.IsOk)
        _lastAuthCredential = result.Value;
    co_return result;
}

Task<LoginResult> AccountSystem::LoginGateway(GatewayLoginRequest request)
{
    fillLoginRequest(request);
    // `request` is a by-value parameter that lives in the coroutine, so the lambda can hold it by
    // reference across the wait.
    const LoginResult result = co_await resultOf<GatewaySession>(
        [&](auto success, auto failure) { GatewayService::SendLogin(request, success, failure); });
    if (!result.IsOk) {
        VLOG_ERROR(Format("[AccountSystem] 登录失败: code={0}, msg={1}", result.Code, OutsideText(result.Msg)));
        // A reconnect answered with 50002 also wipes the stored session, so the next start does
        // not offer the same id again. After any other code the stored session remains for another
        // try.
        if (result.Code == SESSION_INVALID)
            ClearGatewaySession();
        co_return result;
    }

    saveSession(result.Value);
    GatewayService::I().SetSid(result.Value.sid);
    Bridge::AnalyticsSDKSystem::I().Login(result.Value.env, ToText(result.Value.player_id));
    co_return result;
}

// Adds what the build, the device and the statistics know. `AccountPlatform`, `PlatformToken` and
// `Sid` stay as the caller set them. The channel goes by name, so `ios_appstore_cn` is sent as
// that very text.
void AccountSystem::fillLoginRequest(GatewayLoginRequest& request) const
{
    const StatisticsService& statistics = StatisticsService::I();
    request.AppVersion = _config.AppVersion;
    request.GameVersion = _config.GameVersion;
    request.IssueChannel = EnumName(_config.IssueChannel);
    request.AdId = statistics.AdId();
    request.AdPf = statistics.AdPf();
    request.TctId = statistics.TctId();
    request.ChannelId = statistics.ChannelId();
    request.InviterId = statistics.InviterUid();
    request.DeviceId = Bridge::AnalyticsSDKSystem::I().DeviceID();
    request.Scene = Bridge::VSDKSystem::Device().GetLaunchOptionsSync().scene;
    request.SetRequestParam({.base_url = _config.GameBaseUrl});
}

Task<LoginResult> AccountSystem::AutoReconnectGateway(std::optional<GatewaySession> session)
{
    if (!session)
        co_return LoginResult::Fail(-1, "未加载本地保存的 GatewaySession, 不能自动重新连接");
    // The session id stands in for a platform token here. `login_platform` is passed on as it was
    // stored, whether a name or a number.
    GatewayLoginRequest request;
    request.AccountPlatform = session->login_platform;
    request.Sid = session->sid;
    co_return co_await LoginGateway(request);
}

Task<Result<>> AccountSystem::ReqSetRealNameToGateway(std::string realName, std::string idCard)
{
    if (!GatewayLoginExtensions::IsValid(_session)) {
        const std::string message = "尚未登录游戏网关，不能进行实名认证";
        VLOG_ERROR(message);
        co_return Result<>::Fail(-1, message);
    }

    // Remembers whom the check is for, since `_session` may be reset or replaced before the answer
    // comes.
    const int32_t checkedPlayer = _session->player_id;
    GatewaySetRealNameRequest request;
    request.SessionId = _session->sid;
    request.RealName = realName;
    request.IdCardNum = idCard;
    const auto answer = co_await resultOf<GatewaySetRealNameResponse>(
        [&](auto success, auto failure) { GatewayService::I().SetRealName(request, success, failure); });
    if (!answer.IsOk)
        co_return Result<>::Fail(answer.Code, answer.Msg);

    // The player may have signed out meanwhile, or someone else signed in.
    if (_session && _session->player_id == checkedPlayer) {
        // Only these three fields change, so a level set by `SyncUserLevel` in the meantime
        // survives, and `saveSession` writes it to storage along with them.
        _session->age_grp = answer.Value.age_grp;
        _session->canplay = answer.Value.canplay;
        _session->canplay_end_at = answer.Value.canplay_end_at;
        saveSession(*_session);
    }
    // The check itself succeeded even if its player is no longer the current one; in that case the
    // limits are dropped.
    co_return Result<>::Ok();
}

// Takes its argument by value, so a caller can pass `*_session` itself. `_openId` is a separate
// copy because `ClearGatewaySession` empties `_session`.
void AccountSystem::saveSession(GatewaySession session)
{
    _session = std::move(session);
    _openId = _session->open_id;
    LocalStorageSystem::SetString(KEY_SESSION, JsonMapperUtils::ToJson(*_session));
}

std::optional<GatewaySession> AccountSystem::LoadSavedGatewaySession() const
{
    std::optional<GatewaySession> saved = readStoredSession();
    // With a session id present, a `guest` session passes both checks, a `wechat` one passes this
    // and fails the next with a warning, and one whose platform reads as `unknown` fails here
    // silently.
    if (!GatewayLoginExtensions::IsValid(saved))
        return std::nullopt;
    if (const AccountPlatform platform = GatewayLoginExtensions::GetAccountPlatform(saved); !mayReconnect(platform)) {
        VLOG_WARNING(Format("[AccountSystem] 用户账户平台 {0} 不能使用保存会话登录，必须重新进行三方鉴权", platform));
        return std::nullopt;
    }
    return saved;
}

void AccountSystem::ClearGatewaySession()
{
    LocalStorageSystem::SetString(KEY_SESSION, "");
    _session.reset();
    GatewayService::I().SetSid("");
}

void AccountSystem::Logout()
{
    // Has to come before the clearing: once `_session` is empty, `GetAccountPlatform` gives
    // `unknown` and the Huawei sign-out would be skipped.
    if (GetAccountPlatform() == AccountPlatform::huawei)
        AuthWithHuawei::Logout();
    ClearGatewaySession();
    VLOG_WARNING("[AccountSystem] Session已清除，用户已退出登录。");
}

} // namespace Veltra::Ability::Account
