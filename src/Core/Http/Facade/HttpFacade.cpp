/*
 * Turns a request description into one or more HTTP attempts and brings the outcome to the
 * caller's callbacks. `send` checks the request, fixes the attempt limit and the URL, and starts a
 * `Call`. Each attempt builds its parameters and sign afresh and goes out through `HttpSystem`. A
 * transport failure leads to the next attempt or to the failure callback, while an answer goes to
 * the handler that unwraps the envelope.
 */
#include "Core/Http/Facade/HttpFacade.h"

#include "Core/Http/Facade/SignUtility.h"
#include "Core/Http/HttpSystem.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"

namespace Veltra::Core {

namespace {

// Shared by all calls. The attempt limit and base URL are read when a call starts, but the
// time-out at each attempt, so a later `Init` changes only the time-out of a call under way.
RunState<FacadeConfig> _config;

std::string BuildUrl(const std::string& requestBaseUrl, const std::string& route)
{
    if (route.starts_with("http://") || route.starts_with("https://"))
        return route;
    const std::string& baseUrl = requestBaseUrl.empty() ? _config->BaseUrl : requestBaseUrl;
    if (baseUrl.empty()) {
        VLOG_ERROR("BaseUrl is empty for route: " + OutsideText(route));
        return route;
    }
    return Format("{0}/{1}", Strings::TrimEnd(baseUrl, "/"), Strings::TrimStart(route, "/"));
}

int32_t positiveOr(int32_t value, int32_t fallback)
{
    return value > 0 ? value : fallback;
}

bool isRetryable(int64_t code)
{
    return code == 408 || code == 429 || code >= 500 || code < 0;
}

/// One call through all its attempts. The callbacks of the attempt under way own it.
struct Call : std::enable_shared_from_this<Call> {
    std::shared_ptr<const BaseRequestProtocol> Request;
    WebHeaders Headers;
    HttpSuccess HandleResponse;
    HttpFailure Failure;
    int32_t AttemptLimit = 1;
    std::string Url;
    int32_t Attempt = 0;

    void RunAttempt()
    {
        ++Attempt;
        // The sign is computed from this attempt's entries before it joins them, so a value that
        // changes between attempts, such as a time, still matches its sign.
        HttpParameters parameters = Request->ToQueryParameters();
        if (Request->UseSign() && !Request->SignSecretKey().empty())
            parameters.Set("sign", SignUtility::CreateSign(parameters, Request->SignSecretKey()));

        // Both callbacks hold a share of the call, which keeps it alive after `send` has returned.
        // `shared_from_this` needs a call that a `shared_ptr` already owns, as `send` makes it.
        HttpBuilder builder = HttpSystem::Create(Url);
        builder.Method(Request->Method())
            .WithTimeout(positiveOr(Request->TimeoutSeconds(), _config->TimeoutSeconds))
            .AddHeaders(Headers)
            .OnSuccess([self = shared_from_this()](const std::string& text) { self->OnAnswer(text); })
            .OnFailure([self = shared_from_this()](int64_t code, const std::string& error) {
                self->OnTransportFailure(code, error);
            });
        // Has to come before the fields, because `WithBody` drops a form. If fields follow, the
        // builder holds both and sends the form.
        if (Request->BodyByteParameters())
            builder.WithBody(*Request->BodyByteParameters());
        if (Request->Method() == MethodType::GET) {
            builder.AddQuery(parameters);
        } else {
            for (const auto& [key, value] : parameters)
                builder.AddFormField(key, value);
        }
        builder.Content(Request->GetContentType()).Send();
    }

    void OnAnswer(const std::string& text) const
    {
        // The handler runs the caller's callbacks, so the exception may be theirs; if `Failure`
        // itself threw, it is called a second time. There is no retry here, since the server has
        // already answered.
        try {
            HandleResponse(text);
        } catch (const std::exception& error) {
            VLOG_ERROR(Format("HandleResponse 异常: \nMessage: {0} \nData: {1}", error, Utf::Utf16Length(text)));
            Failure.CallIfSet(HttpErrorCode::Exception, error.what());
        }
    }

    void OnTransportFailure(int64_t code, const std::string& error)
    {
        // `Attempt` already counts the one that failed: with a limit of 3, failures 1 and 2 lead
        // to another attempt and failure 3 is reported. A status such as 404 ends the call at the
        // first failure.
        if (Attempt >= AttemptLimit || !isRetryable(code)) {
            Failure.CallIfSet(code, error);
            return;
        }
        VLOG_WARNING(Format("请求失败，正在重试 ({0}/{1}): {2}", Attempt, AttemptLimit, error));
        RunAttempt();
    }
};

} // namespace

void HttpFacade::Init(FacadeConfig config)
{
    *_config = std::move(config);
}

void HttpFacade::send(std::shared_ptr<const BaseRequestProtocol> request, WebHeaders headers,
                      HttpSuccess handleResponse, HttpFailure failure)
{
    if (!request) {
        VLOG_ERROR_LINE("request is null.");
        failure.CallIfSet(HttpErrorCode::RequestNull, "request_null");
        return;
    }
    // Taken before `request` is moved away; it stays valid below because `call->Request` then owns
    // the same object.
    const BaseRequestProtocol& protocol = *request;
    const std::string route = protocol.GetRouteUri();
    if (route.empty()) {
        VLOG_ERROR_LINE("request route is empty, request type: " + TypeName(typeid(protocol)));
        failure.CallIfSet(HttpErrorCode::RouteEmpty, "route_empty");
        return;
    }

    const auto call = std::make_shared<Call>();
    call->Request = std::move(request);
    call->Headers = std::move(headers);
    call->HandleResponse = std::move(handleResponse);
    call->Failure = std::move(failure);
    call->AttemptLimit = positiveOr(protocol.RetryCount(), _config->RetryCount);
    call->Url = BuildUrl(protocol.GetBaseUrl(), route);
    call->RunAttempt();
}

void HttpFacade::handleStringResponse(const std::string& text, const HttpSuccess& success, const HttpFailure& failure)
{
    const auto envelope = Json::Read<std::optional<BaseResponseResult<std::string>>>(text);
    // Text that does not read as an envelope counts as a plain answer and succeeds, whereas
    // `handleObjectResponse` reports it as a failure.
    if (!envelope) {
        success.CallIfSet(text);
    } else if (envelope->IsSuccess()) {
        success.CallIfSet(envelope->Data().value_or(text));
    } else {
        // A false `status` fails even when the code is 0, so `failure` can receive 0. An envelope
        // without a result gives `HttpErrorCode::Exception` and "Unknown error".
        VLOG_ERROR(Format("错误信息 errorCode={0} errorMsg={1}", codeOf(*envelope), OutsideText(messageOf(*envelope))));
        failure.CallIfSet(codeOf(*envelope), messageOf(*envelope));
    }
}

void HttpFacade::failWithoutEnvelope(const std::string& text, const HttpFailure& failure)
{
    // Separates an answer with no text from one that could not be read, so that callers can tell
    // them apart by code.
    if (text.empty()) {
        VLOG_ERROR("response data is empty");
        failure.CallIfSet(HttpErrorCode::ResponseDataEmpty, "response_data_empty");
    } else {
        VLOG_ERROR("response parse failed: ", Utf::Utf16Length(text));
        failure.CallIfSet(HttpErrorCode::ResponseParseFailed, "response_parse_failed");
    }
}

} // namespace Veltra::Core
