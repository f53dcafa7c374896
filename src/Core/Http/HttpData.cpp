/*
 * Builds the value that carries a request's method, headers, content and time-out. The `Allocate`
 * overloads rest on one another: those with a body or form call the one with a content type, which
 * calls the plain one, so the header is written in one place.
 */
#include "Core/Http/HttpData.h"

namespace Veltra::Core {

namespace {

constexpr int32_t MaxTimeoutSeconds = 60;

const char* headerTextOf(ContentType type)
{
    switch (type) {
    case ContentType::JSON:
        return "application/json";
    case ContentType::MULTIPART_FORM_DATA:
        return "multipart/form-data";
    case ContentType::X_WWW_FORM_URLENCODED:
        return "application/x-www-form-urlencoded;charset=UTF-8";
    }
    // Reached by a value that matches no case, such as a number cast to the enumeration.
    throw InvalidContentTypeException(Format("Unsupported content type: {0}", type));
}

} // namespace

HttpData HttpData::Allocate(MethodType method, WebHeaders headers)
{
    HttpData data;
    data._methodType = method;
    data._headers = std::move(headers);
    return data;
}

HttpData HttpData::Allocate(MethodType method, ContentType contentType, WebHeaders headers)
{
    HttpData data = Allocate(method, std::move(headers));
    // Must follow the move of the caller's headers, which would otherwise overwrite it.
    data.SetContentType(contentType);
    return data;
}

HttpData HttpData::Allocate(MethodType method, std::string body, ContentType contentType, WebHeaders headers)
{
    HttpData data = Allocate(method, contentType, std::move(headers));
    data._postData = std::move(body);
    return data;
}

HttpData HttpData::Allocate(MethodType method, WebForm form, ContentType contentType, WebHeaders headers)
{
    HttpData data = Allocate(method, contentType, std::move(headers));
    data._form = std::move(form);
    return data;
}

HttpData& HttpData::WithTimeout(int32_t seconds)
{
    // For example, -5 becomes 0 and so means no time-out, while 90 becomes 60.
    _timeoutSeconds = std::clamp(seconds, 0, MaxTimeoutSeconds);
    return *this;
}

void HttpData::SetContentType(ContentType type)
{
    _headers.Set("Content-Type", headerTextOf(type));
}

} // namespace Veltra::Core
