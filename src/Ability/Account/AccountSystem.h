#pragma once

#include "Ability/Account/GatewayLoginExtensions.h"
#include "Core/Manager/Singleton.h"
#include "Engine/Async/Task.h"
#include "Service/Passport/PassportResponses.h"

namespace Veltra::Ability::Account {

struct AccountConfig {
    std::string AppVersion;
    std::string GameVersion;
    /// For the game code; the account system does not read it.
    std::string DebugAccount;
    /// The gateway that logins go to.
    std::string GameBaseUrl;
    Account::IssueChannel IssueChannel = Account::IssueChannel::unknown;
};

/// For the game's one-tap phone login to report its own failures with.
struct AccountError {
    static constexpr int64_t OneClickAborted = -201;
    static constexpr int64_t OneClickPrefetchFailed = -202;
    static constexpr int64_t OneClickSdkError = -203;
};

using LoginResult = Core::Result<Service::GatewaySession>;

/// The player's login. Signing in takes two steps: an `Auth` call yields a credential, and `LoginGateway` turns it into
/// a login, which is saved so that the next start can reconnect. Failures come back as results, with the server's
/// code or -1 for a local one. Main thread only; of two logins at once, the later answer wins.
///
///     const AuthResult auth = co_await account.AuthOfficialBySMS(phone, code);
///     if (auth.IsOk)
///         co_await account.LoginGateway(GatewayLoginExtensions::ToLoginRequest(auth.Value));
class AccountSystem : public Core::Singleton<AccountSystem> {
public:
    /// The gateway's code for a login that it no longer knows.
    static constexpr int64_t SESSION_INVALID = 50002;
    static constexpr const char* KEY_SESSION = "Gateway_Session_v1";

    /// Call it before the first login.
    void Init(AccountConfig config) { _config = std::move(config); }

    /// None while signed out.
    const std::optional<Service::GatewaySession>& Session() const { return _session; }
    AccountPlatform GetAccountPlatform() const { return GatewayLoginExtensions::GetAccountPlatform(_session); }
    int64_t CanPlayEndAt() const { return _session ? _session->canplay_end_at : 0; }
    /// Changes the level in memory only.
    void SyncUserLevel(int32_t level);

    // These three outlast a logout.
    const std::string& OpenId() const { return _openId; }
    const AuthCredential& LastAuthCredential() const { return _lastAuthCredential; }
    const std::optional<Service::User>& PassportUser() const { return _passportUser; }

    /// `token` is the one that the carrier's one-tap page gave.
    Task<AuthResult> AuthOfficialByAliDypns(std::string token);
    Task<Service::Response> AuthOfficialSendSmsCode(std::string phone);
    Task<AuthResult> AuthOfficialBySMS(std::string phone, std::string code);
    /// For the outside platforms and `debug`. A guest needs no credential, and `official` goes through the passport.
    Task<AuthResult> AuthAccountPlatform(AccountPlatform platform);

    /// A refusal with `SESSION_INVALID` signs out; any other failure leaves the current login as it is.
    Task<LoginResult> LoginGateway(Service::GatewayLoginRequest request);
    Task<LoginResult> AutoReconnectGateway(std::optional<Service::GatewaySession> session);

    /// Needs an official credential.
    Task<AuthResult> ReqSetRealnameToPassport(std::string realname, std::string idCard);
    /// Needs a login, into which it copies the play limits.
    Task<Core::Result<>> ReqSetRealNameToGateway(std::string realName, std::string idCard);

    /// The saved login, if its platform allows reconnecting without signing in again. It does not become current.
    std::optional<Service::GatewaySession> LoadSavedGatewaySession() const;
    /// Forgets the login: in memory, in storage, and in the gateway client's requests.
    void ClearGatewaySession();
    /// The same, after signing out of a Huawei account.
    void Logout();

private:
    AuthResult adoptPassportLogin(const Service::AuthResponse& response);
    void fillLoginRequest(Service::GatewayLoginRequest& request) const;
    void saveSession(Service::GatewaySession session);

    AccountConfig _config;
    std::string _openId;
    AuthCredential _lastAuthCredential;
    std::optional<Service::User> _passportUser;
    std::optional<Service::GatewaySession> _session;
};

} // namespace Veltra::Ability::Account
