#pragma once

#include "Core/Http/Facade/BaseRequestProtocol.h"
#include "Core/Http/Facade/BaseResponseResult.h"
#include "Engine/Json/Json.h"
#include "Engine/Net/WebHeaders.h"

#include <memory>

namespace Veltra::Core {

/// What applies to the requests that do not say for themselves.
struct FacadeConfig {
    int32_t TimeoutSeconds = 15;
    /// The most attempts to make, the first included.
    int32_t RetryCount = 1;
    std::string BaseUrl;
};

/// The success callback for a kind of data. When a successful envelope holds no data, a record is none, a text is the
/// whole response, and a `JsonValue` is the envelope.
template <class TData>
using DataCallback = Action<const std::conditional_t<std::same_as<TData, std::string> || std::same_as<TData, JsonValue>,
                                                     TData, std::optional<TData>>&>;

/// The one road to the JSON servers: signs a request, sends it, retries it, and unwraps the envelope of the answer.
/// Main thread only.
class HttpFacade {
public:
    static void Init(FacadeConfig config = {});

    /// Answers through one of the callbacks, either of which may be empty. An exception from the callback that gets
    /// the envelope's verdict is then reported to `failure`, as `HttpErrorCode::Exception`. Only the statuses 408, 429
    /// and 500 upwards are tried again, at once; an unanswered request is not, since it may have been carried out.
    template <class TData>
    static void SendRequest(std::shared_ptr<const BaseRequestProtocol> request, WebHeaders headers,
                            DataCallback<TData> success, HttpFailure failure)
    {
        const HttpSuccess handleResponse = [success, failure](const std::string& text) {
            if constexpr (std::same_as<TData, std::string>)
                handleStringResponse(text, success, failure);
            else
                handleObjectResponse<TData>(text, success, failure);
        };
        send(std::move(request), std::move(headers), handleResponse, failure);
    }

private:
    static void send(std::shared_ptr<const BaseRequestProtocol> request, WebHeaders headers, HttpSuccess handleResponse,
                     HttpFailure failure);

    static void handleStringResponse(const std::string& text, const HttpSuccess& success, const HttpFailure& failure);
    static void failWithoutEnvelope(const std::string& text, const HttpFailure& failure);

    template <class TData>
    static void handleObjectResponse(const std::string& text, const DataCallback<TData>& success,
                                     const HttpFailure& failure)
    {
        const auto envelope = Json::Read<std::optional<BaseResponseResult<TData>>>(text);
        if (!envelope)
            failWithoutEnvelope(text, failure);
        else if (!envelope->IsSuccess())
            failure.CallIfSet(codeOf(*envelope), messageOf(*envelope));
        else if constexpr (std::same_as<TData, JsonValue>)
            success.CallIfSet(envelope->Data().value_or(Json::ToValue(*envelope)));
        else
            success.CallIfSet(envelope->Data());
    }

    template <class TData>
    static int64_t codeOf(const BaseResponseResult<TData>& failed)
    {
        return failed.result ? failed.result->code : HttpErrorCode::Exception;
    }

    template <class TData>
    static std::string messageOf(const BaseResponseResult<TData>& failed)
    {
        return failed.result && failed.result->msg ? *failed.result->msg : "Unknown error";
    }
};

} // namespace Veltra::Core
