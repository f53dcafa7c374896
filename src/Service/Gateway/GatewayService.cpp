/*
 * Sends the gateway's requests and checks their answers before game code sees them. The member
 * calls put the stored base URL into the request and pass the stored login id to `send`, which
 * adds it as the "X-Sid" header. Where a record is required, `requireData` wraps the callback and
 * turns a missing one into an exception, which ends in the failure callback. `Initialize` and,
 * once logged in, `SetSid` should therefore come before these calls.
 */
#include "Service/Gateway/GatewayService.h"

#include "Core/Http/Facade/HttpFacade.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Base/OutsideText.h"

namespace Veltra::Service {

using namespace Core;

namespace {

// Takes the request by value and moves it into shared ownership, because the answer comes in a
// later frame, when the caller's copy may be gone.
template <class TData, class Request>
void send(Request request, const std::string& sid, DataCallback<TData> success, HttpFailure failure)
{
    HttpFacade::SendRequest<TData>(std::make_shared<Request>(std::move(request)), {{"X-Sid", sid}}, std::move(success),
                                   std::move(failure));
}

/// The facade reports the exception to the failure callback.
template <class TData>
DataCallback<TData> requireData(Action<const TData&> success)
{
    return [success](const std::optional<TData>& data) {
        if (!data)
            throw FormatError("The answer holds no data.");
        success.CallIfSet(*data);
    };
}

} // namespace

void GatewayService::SendGetAppInfo(GatewayGetAppInfoRequest request, Action<const GatewayGetAppInfoResponse&> success,
                                    HttpFailure failure)
{
    // Runs only for an answer with data, so a failed call leaves both flags as they were. They are
    // set first so that `success` can already rely on them.
    const auto onInfo = [this, success](const GatewayGetAppInfoResponse& info) {
        _isReview = info.in_review;
        _isAppInfoReady = true;
        VLOG_INFO("GetAppInfo: " + OutsideText(Json::Write(info)));
        success.CallIfSet(info);
    };
    request.SetRequestParam(_param);
    // The type is spelled out because it can't be deduced from a lambda.
    send<GatewayGetAppInfoResponse>(std::move(request), sid, requireData<GatewayGetAppInfoResponse>(onInfo),
                                    std::move(failure));
}

void GatewayService::SendAccountDelete(GatewayAccountDeleteRequest request, Action<const std::string&> success,
                                       HttpFailure failure)
{
    request.SetRequestParam(_param);
    send<std::string>(std::move(request), sid, std::move(success), std::move(failure));
}

void GatewayService::SendIosPayVerifyPay(GatewayIosPayVerifyRequest request,
                                         Action<const std::optional<GatewayIosPayVerifyResponse>&> success,
                                         HttpFailure failure)
{
    request.SetRequestParam(_param);
    // Goes without `requireData`, so an answer that holds no data reaches `success` as an empty
    // optional.
    send<GatewayIosPayVerifyResponse>(std::move(request), sid, std::move(success), std::move(failure));
}

void GatewayService::SetRealName(GatewaySetRealNameRequest request, Action<const GatewaySetRealNameResponse&> success,
                                 HttpFailure failure)
{
    request.SetRequestParam(_param);
    send<GatewaySetRealNameResponse>(std::move(request), sid, requireData(std::move(success)), std::move(failure));
}

void GatewayService::SendLogin(GatewayLoginRequest request, Action<const GatewaySession&> success, HttpFailure failure)
{
    // Copied before the request is moved into `send`; a reference to `request.Sid` would by then
    // refer to a moved-from text.
    const std::string ownSid = request.Sid;
    const auto onSession = [success](const GatewaySession& session) {
        // An empty id means no login, so a record without one is turned into a failure although
        // the request itself succeeded.
        if (session.sid.empty())
            throw FormatError("The answer holds no login id.");
        success.CallIfSet(session);
    };
    send<GatewaySession>(std::move(request), ownSid, requireData<GatewaySession>(onSession), std::move(failure));
}

} // namespace Veltra::Service
