#pragma once

#include "Ability/Account/AccountEnums.h"
#include "Core/Manager/Result.h"

#include <string>

namespace Veltra::Ability::Account {

/// A platform's word for who the player is, which the gateway turns into a login.
struct AuthCredential {
    Account::AccountPlatform AccountPlatform = Account::AccountPlatform::unknown;
    /// The platform's token or code, or the passport token of an official account: a secret.
    std::string Token;
};

using AuthResult = Core::Result<AuthCredential>;

} // namespace Veltra::Ability::Account
