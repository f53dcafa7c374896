/*
 * Runs each request as a routine on a persistent component and hands the outcome to one of two
 * callbacks. `Send` refuses an empty URL or absent data at once; otherwise `request` turns the
 * `HttpData` into options, waits for the response and passes it to `HandleResponse`. URLs are
 * logged without their query, which keeps the parameters and sign of a GET out of those lines.
 */
#include "Core/Http/HttpSystem.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/Utf.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Scene/PersistentComponent.h"

namespace Veltra::Core {

namespace {

/// Hosts the routines of all requests.
class RequestRunner : public Component {};

RequestRunner& Runner()
{
    return PersistentComponent<RequestRunner>("---[HttpSystem]---");
}

WebMethod webMethodOf(MethodType method)
{
    switch (method) {
    case MethodType::GET:
        return WebMethod::Get;
    case MethodType::PUT:
        return WebMethod::Put;
    case MethodType::DELETE:
        return WebMethod::Delete;
    // POST has no case of its own and lands here, as does a value outside the enumeration.
    default:
        return WebMethod::Post;
    }
}

WebRequestOptions optionsFor(const std::string& url, const HttpData& data)
{
    WebRequestOptions options{.Method = webMethodOf(data.GetMethodType()),
                              .Url = url,
                              .Headers = data.Headers(),
                              .Body = data.PostData(),
                              .Timeout = std::chrono::seconds(data.TimeoutSeconds())};
    // A raw body takes precedence over a form. A POST with neither gets an empty encoded form, so
    // its body is always set.
    if (options.Method == WebMethod::Post && !options.Body) {
        options.Body = data.Form().value_or(WebForm()).Encoded();
        // A type chosen earlier stands. This fills the gap for a POST built without body, form or
        // content type.
        if (!options.Headers.Find("Content-Type"))
            options.Headers.Set("Content-Type", "application/x-www-form-urlencoded");
    }
    return options;
}

std::string withoutQuery(const std::string& url)
{
    return url.substr(0, url.find('?'));
}

void HandleResponse(const std::string& url, const WebResponse& response, const HttpSuccess& success,
                    const HttpFailure& failure)
{
    if (!response.IsSuccess()) {
        // Called before the log line, so a callback that throws leaves no such line.
        failure.CallIfSet(response.StatusCode, response.ErrorText);
        VLOG_ERROR(Format("Response failed Reason: {0} - Response Code: {1}", response.ErrorText, response.StatusCode));
        return;
    }
    // The byte order mark goes because a JSON reader may reject text that starts with one.
    // Callbacks get this text, not the raw bytes.
    const std::string text = Utf::Repair(Utf::WithoutByteOrderMark(response.Body));
    VLOG_GREEN_LINE(Format("Response data: {0} url: {1} ", Utf::Utf16Length(text), OutsideText(withoutQuery(url))));
    success.CallIfSet(text);
}

// Takes its arguments by value, since the routine outlives the call that starts it and references
// could dangle during the wait.
Routine request(std::string url, HttpData data, HttpSuccess success, HttpFailure failure)
{
    VLOG_WARNING("Request url: " + OutsideText(withoutQuery(url)));
    WebRequest webRequest(optionsFor(url, data));
    HandleResponse(url, co_await webRequest.Send(), success, failure);
}

} // namespace

HttpBuilder HttpSystem::Create(std::string url)
{
    return HttpBuilder(std::move(url));
}

void HttpSystem::Send(std::string url, std::optional<HttpData> data, HttpSuccess success, HttpFailure failure)
{
    if (url.empty()) {
        VLOG_ERROR_LINE("WebRequest url is empty.");
        failure.CallIfSet(HttpErrorCode::UrlEmpty, "url_empty");
    } else if (!data) {
        VLOG_ERROR_LINE("WebRequest data is null.");
        failure.CallIfSet(HttpErrorCode::DataNull, "data_null");
    } else {
        Runner().StartRoutine(request(std::move(url), std::move(*data), std::move(success), std::move(failure)));
    }
}

void HttpSystem::Send(std::string url, std::optional<HttpData> data, const WebHeaders& headers, HttpSuccess success,
                      HttpFailure failure)
{
    for (const auto& [key, value] : headers) {
        // Absent data is left for the other `Send` to report, so both overloads fail alike.
        if (data && !key.empty())
            data->Headers().Set(key, value);
    }
    Send(std::move(url), std::move(data), std::move(success), std::move(failure));
}

} // namespace Veltra::Core
