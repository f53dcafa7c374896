#pragma once

#include "Core/Manager/Singleton.h"
#include "Service/Gateway/GatewayRequests.h"
#include "Service/Gateway/GatewayResponses.h"

namespace Veltra::Service {

/// The client of the game gateway. Main thread only. Each call answers in a later frame through one of its callbacks,
/// either of which may be empty. A success callback that takes a plain record always gets a real one: a successful
/// answer without its data fails with `HttpErrorCode::Exception`.
class GatewayService : public Core::Singleton<GatewayService> {
public:
    using GatewaySetRealNameRequest = Service::GatewaySetRealNameRequest;

    void Initialize(std::string baseUrl) { _param = {.base_url = std::move(baseUrl)}; }

    /// The login id that every request carries in "X-Sid".
    void SetSid(std::string value) { sid = std::move(value); }

    /// Whether the gateway reported this app version to be in store review.
    bool IsReview() const { return _isReview; }
    void SetIsReview(bool isReview) { _isReview = isReview; }
    bool IsAppInfoReady() const { return _isAppInfoReady; }
    void SetIsAppInfoReady(bool isReady) { _isAppInfoReady = isReady; }

    /// This is an app build, so these two never call `onMiniGame`.
    void RunByPlatform(const Action<>& /*onMiniGame*/, const Action<>& onApp) const { onApp.CallIfSet(); }

    template <class T>
    T GetByPlatform(const Delegate<T()>& /*onMiniGame*/, const Delegate<T()>& onApp) const
    {
        return onApp ? onApp() : T{};
    }

    /// Sets `IsReview` and `IsAppInfoReady` before it calls `success`.
    void SendGetAppInfo(GatewayGetAppInfoRequest request, Action<const GatewayGetAppInfoResponse&> success,
                        Core::HttpFailure failure);
    void SendAccountDelete(GatewayAccountDeleteRequest request, Action<const std::string&> success,
                           Core::HttpFailure failure);
    void SendIosPayVerifyPay(GatewayIosPayVerifyRequest request,
                             Action<const std::optional<GatewayIosPayVerifyResponse>&> success,
                             Core::HttpFailure failure);
    void SetRealName(GatewaySetRealNameRequest request, Action<const GatewaySetRealNameResponse&> success,
                     Core::HttpFailure failure);

    /// For the account system, whose login has a base URL and a login id of its own: both are the request's.
    static void SendLogin(GatewayLoginRequest request, Action<const GatewaySession&> success,
                          Core::HttpFailure failure);

private:
    using SingletonBase::Initialize;

    GatewayParam _param;
    std::string sid;
    bool _isReview = false;
    bool _isAppInfoReady = false;
};

} // namespace Veltra::Service
