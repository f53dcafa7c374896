#pragma once

#include "Ability/Account/AuthCredential.h"
#include "Engine/Async/Task.h"

// The steps that ask an outside platform who the player is; `AccountSystem::AuthAccountPlatform` picks one.
// Main thread only. A second sign-in with a platform while the first is under way fails at once.
namespace Veltra::Ability::Account {

class AuthWithApple {
public:
    static Task<AuthResult> StartAuth();
};

class AuthWithWeChat {
public:
    static Task<AuthResult> StartAuth();
};

class AuthWithHuawei {
public:
    /// A failure's code is the platform's error number, or 0 when it gave a text.
    static Task<AuthResult> StartAuth();
    static void Logout();
};

class AuthWithWXMinigame {
public:
    using LoginCodeSource = Delegate<Task<Core::Result<std::string>>()>;

    /// A mini-game host installs the call that fetches its login code. An app build has none.
    static void SetLoginCodeSource(LoginCodeSource source);

    /// Fails at once as unsupported without a source.
    static Task<AuthResult> StartAuth();
};

/// The answer for a platform that this build cannot sign in with.
AuthResult UnsupportedPlatform(AccountPlatform platform);

} // namespace Veltra::Ability::Account
