/*
 * Maps the fields of the gateway requests to the parameter names on the wire. Values are passed on
 * as they are, with no check or default, so an unset text goes out empty and an unset number as 0.
 */
#include "Service/Gateway/GatewayRequests.h"

namespace Veltra::Service {

Core::HttpParameters GatewayGetAppInfoRequest::ToQueryParameters() const
{
    return {{"device_id", DeviceId}, {"app_version", AppVersion}, {"issue_channel", IssueChannel}};
}

Core::HttpParameters GatewayLoginRequest::ToQueryParameters() const
{
    // `AccountPlatform` travels as "sdk_channel". `Sid` is sent here and again in the "X-Sid"
    // header that `SendLogin` adds.
    return {
        {"sdk_channel", AccountPlatform},
        {"platform_token", PlatformToken},
        {"review_pwd", ReviewPassword},
        {"review_username", ReviewUserName},
        {"app_version", AppVersion},
        {"game_version", GameVersion},
        {"inviter_id", InviterId},
        {"channel_id", ChannelId},
        {"tct_id", TctId},
        {"ad_id", AdId},
        {"ad_pf", AdPf},
        {"sid", Sid},
        {"scene", Scene},
        {"device_id", DeviceId},
        {"client_type", ClientType},
        {"issue_channel", IssueChannel},
    };
}

Core::HttpParameters GatewaySetRealNameRequest::ToQueryParameters() const
{
    // This "sid" is the request's own `SessionId`, which the caller fills in; the service sets
    // only the header.
    return {{"sid", SessionId}, {"real_name", RealName}, {"id_card_num", IdCardNum}};
}

} // namespace Veltra::Service
