/*
 * Translates between the platform text of gateway sessions and requests and the `AccountPlatform`
 * enum, and judges whether a session is usable.
 */
#include "Ability/Account/GatewayLoginExtensions.h"

#include "Engine/Base/Strings.h"

namespace Veltra::Ability::Account {

AccountPlatform GatewayLoginExtensions::GetAccountPlatform(const std::optional<Service::GatewaySession>& session)
{
    if (!session)
        return AccountPlatform::unknown;
    // Numbers are tried first: "2" gives `wx_minigame`, and "0" gives `unknown`, which `IsValid`
    // rejects. "guest" is no number and is matched by name.
    if (const auto number = Strings::Parse<int32_t>(session->login_platform))
        return AccountPlatform{*number};
    return ParseEnum<AccountPlatform>(session->login_platform).value_or(AccountPlatform::unknown);
}

bool GatewayLoginExtensions::IsValid(const std::optional<Service::GatewaySession>& session)
{
    return session && !session->sid.empty() && GetAccountPlatform(session) != AccountPlatform::unknown;
}

Service::GatewayLoginRequest GatewayLoginExtensions::ToLoginRequest(const AuthCredential& credential)
{
    Service::GatewayLoginRequest request;
    request.AccountPlatform = EnumName(credential.AccountPlatform);
    request.PlatformToken = credential.Token;
    return request;
}

} // namespace Veltra::Ability::Account
