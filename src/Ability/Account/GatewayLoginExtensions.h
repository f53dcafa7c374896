#pragma once

#include "Ability/Account/AuthCredential.h"
#include "Service/Gateway/GatewayRequests.h"
#include "Service/Gateway/GatewaySession.h"

#include <optional>

namespace Veltra::Ability::Account {

class GatewayLoginExtensions {
public:
    /// Reads `login_platform` as an exact name or a decimal number; anything else is `unknown`.
    static AccountPlatform GetAccountPlatform(const std::optional<Service::GatewaySession>& session);

    /// Whether there is a login, with an id and a platform.
    static bool IsValid(const std::optional<Service::GatewaySession>& session);

    static Service::GatewayLoginRequest ToLoginRequest(const AuthCredential& credential);
};

} // namespace Veltra::Ability::Account
