#pragma once

#include "Core/Http/HttpTypes.h"
#include "Engine/Net/WebForm.h"
#include "Engine/Net/WebHeaders.h"

#include <optional>

namespace Veltra::Core {

struct InvalidContentTypeException : Error {
    using Error::Error;
};

/// Everything about a request but its URL. `HttpBuilder` is the usual way to make one.
class HttpData {
public:
    static HttpData Allocate(MethodType method, WebHeaders headers = {});
    /// The forms with a content type write it into the headers, and throw `InvalidContentTypeException` for a value
    /// that is none of the enumeration's.
    static HttpData Allocate(MethodType method, ContentType contentType, WebHeaders headers = {});
    static HttpData Allocate(MethodType method, std::string body, ContentType contentType, WebHeaders headers = {});
    static HttpData Allocate(MethodType method, WebForm form, ContentType contentType, WebHeaders headers = {});

    /// Clamped to 0..60; 0 sets no time-out.
    HttpData& WithTimeout(int32_t seconds);

    /// Only a POST sends its form.
    const std::optional<WebForm>& Form() const { return _form; }
    const std::optional<std::string>& PostData() const { return _postData; }
    int32_t TimeoutSeconds() const { return _timeoutSeconds; }
    MethodType GetMethodType() const { return _methodType; }
    const WebHeaders& Headers() const { return _headers; }
    WebHeaders& Headers() { return _headers; }

private:
    HttpData() = default;
    void SetContentType(ContentType type);

    std::optional<WebForm> _form;
    std::optional<std::string> _postData;
    int32_t _timeoutSeconds = 0;
    MethodType _methodType = MethodType::GET;
    WebHeaders _headers;
};

} // namespace Veltra::Core
