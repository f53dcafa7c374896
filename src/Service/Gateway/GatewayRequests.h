/*
 * Defines the requests that `GatewayService` sends: each class pairs a route with the fields or
 * the body it carries. The caller fills the public fields, the base URL is added through
 * `SetRequestParam`, and the HTTP layer then reads everything through the overrides. Requests that
 * take parameters override `ToQueryParameters` and use GET; the others leave the method to the
 * base class.
 */
#pragma once

#include "Core/Http/Facade/BaseRequestProtocol.h"

namespace Veltra::Service {

// Paths that follow the base URL. They begin with a slash, so the base URL should end without one
// if the two are simply joined.
struct GatewayRoute {
    static constexpr const char* SdkLogin = "/api/sdk-login";
    static constexpr const char* GetAppInfo = "/api/get-app-info";
    static constexpr const char* LoginWechat = "/api/loginwechat";
    static constexpr const char* RealNameAuth = "/api/real-name-auth";
    static constexpr const char* AccountDelete = "/api/account/delete";
    static constexpr const char* LoginWechatDebug = "/debugloginwechat";
    static constexpr const char* IosPayVerify = "/api/pay/apple/verify";
};

struct GatewayParam {
    std::string base_url;
};

class BaseGatewayRequestProtocol : public Core::BaseRequestProtocol {
public:
    /// Whoever sends the request sets this.
    void SetRequestParam(GatewayParam param) { Param = std::move(param); }
    // Empty until `SetRequestParam` is called. `GatewayService` does that for its member calls,
    // but `SendLogin` is static and has no stored URL, so there the caller must do it first.
    std::string GetBaseUrl() const override { return Param.base_url; }

private:
    GatewayParam Param;
};

class GatewayGetAppInfoRequest : public BaseGatewayRequestProtocol {
public:
    std::string DeviceId;
    std::string AppVersion;
    std::string IssueChannel;

    std::string GetRouteUri() const override { return GatewayRoute::GetAppInfo; }
    Core::MethodType Method() const override { return Core::MethodType::GET; }
    Core::HttpParameters ToQueryParameters() const override;
};

/// The caller gives the platform with its token or an earlier `Sid`, and may give the review fields and the client
/// type. `AccountSystem::LoginGateway` fills in the rest.
class GatewayLoginRequest : public BaseGatewayRequestProtocol {
public:
    std::string AppVersion;
    std::string GameVersion;
    std::string AccountPlatform;
    std::string PlatformToken;
    // An earlier login id, which can stand in for the platform token. `SendLogin` also uses it for
    // the "X-Sid" header in place of the service's own id.
    std::string Sid;
    std::string ReviewUserName;
    std::string ReviewPassword;
    int32_t InviterId = 0;
    int32_t ChannelId = 0;
    std::string AdPf;
    std::string AdId;
    int32_t TctId = 0;
    std::string Scene;
    std::string DeviceId;
    std::string ClientType;
    std::string IssueChannel;

    std::string GetRouteUri() const override { return GatewayRoute::SdkLogin; }
    Core::MethodType Method() const override { return Core::MethodType::GET; }
    Core::HttpParameters ToQueryParameters() const override;
};

// Carries a real name and an identity card number, which are personal data: keep them out of logs.
class GatewaySetRealNameRequest : public BaseGatewayRequestProtocol {
public:
    std::string SessionId;
    std::string RealName;
    std::string IdCardNum;

    std::string GetRouteUri() const override { return GatewayRoute::RealNameAuth; }
    Core::MethodType Method() const override { return Core::MethodType::GET; }
    Core::HttpParameters ToQueryParameters() const override;
};

// Has no fields of its own; the login id in the "X-Sid" header is all that tells whose account is
// meant.
class GatewayAccountDeleteRequest : public BaseGatewayRequestProtocol {
public:
    std::string GetRouteUri() const override { return GatewayRoute::AccountDelete; }
};

class GatewayIosPayVerifyRequest : public BaseGatewayRequestProtocol {
public:
    // Takes the body as finished JSON and passes it on unchanged, so the caller is responsible for
    // its form.
    explicit GatewayIosPayVerifyRequest(std::string jsonBody) { SetBodyByteParameters(std::move(jsonBody)); }

    std::string GetRouteUri() const override { return GatewayRoute::IosPayVerify; }
    // Replaces the base class's timeout for this request only.
    int32_t TimeoutSeconds() const override { return 24; }
};

} // namespace Veltra::Service
