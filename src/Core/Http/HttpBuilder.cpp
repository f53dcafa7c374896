/*
 * Gathers a request piece by piece and, on `Send`, turns the pieces into a URL and an `HttpData`
 * for `HttpSystem`. Body and form are kept apart, and the form wins if both are there. The content
 * type stays open until a caller or a form method settles it; otherwise `BuildData` picks the
 * default. Sending leaves the builder as it was.
 */
#include "Core/Http/HttpBuilder.h"

#include "Core/Http/HttpSystem.h"

namespace Veltra::Core {

HttpBuilder& HttpBuilder::Url(std::string url)
{
    _url = std::move(url);
    return *this;
}

HttpBuilder& HttpBuilder::Method(MethodType type)
{
    _methodType = type;
    return *this;
}

HttpBuilder& HttpBuilder::Content(ContentType type)
{
    _contentType = type;
    return *this;
}

HttpBuilder& HttpBuilder::WithTimeout(int32_t seconds)
{
    _timeoutSeconds = seconds;
    return *this;
}

HttpBuilder& HttpBuilder::AddQuery(std::string_view key, const AnyValue& value)
{
    if (!key.empty())
        _queryList.AddField(key, value.ToString());
    return *this;
}

HttpBuilder& HttpBuilder::AddQuery(const HttpParameters& entries)
{
    for (const auto& [key, value] : entries)
        AddQuery(key, value);
    return *this;
}

HttpBuilder& HttpBuilder::AddHeader(std::string key, std::string value)
{
    if (!key.empty())
        _headerDic.Set(std::move(key), std::move(value));
    return *this;
}

HttpBuilder& HttpBuilder::AddHeaders(const WebHeaders& headers)
{
    for (const auto& [key, value] : headers)
        AddHeader(key, value);
    return *this;
}

HttpBuilder& HttpBuilder::WithJson(std::string json)
{
    return WithBody(std::move(json), ContentType::JSON);
}

HttpBuilder& HttpBuilder::WithBody(std::string bytes, std::optional<ContentType> type)
{
    _postData = std::move(bytes);
    _formData.reset();
    // Without a type the one set earlier stays, even one that `WithForm` filled in.
    return type ? Content(*type) : *this;
}

HttpBuilder& HttpBuilder::WithForm(WebForm form, std::optional<ContentType> type)
{
    _formData = std::move(form);
    _postData.reset();
    // The argument comes first, then a type chosen earlier, then multipart.
    return Content(type.value_or(_contentType.value_or(ContentType::MULTIPART_FORM_DATA)));
}

HttpBuilder& HttpBuilder::AddFormField(std::string_view key, const AnyValue& value)
{
    if (key.empty())
        return *this;
    // The first field creates the form. Unlike `WithForm`, this leaves a raw body in place, though
    // `BuildData` then passes it over.
    if (!_formData)
        _formData.emplace();
    const bool* flag = value.Find<bool>();
    _formData->AddField(key, flag ? (*flag ? "1" : "0") : value.ToString());
    return Content(_contentType.value_or(ContentType::MULTIPART_FORM_DATA));
}

HttpBuilder& HttpBuilder::OnSuccess(HttpSuccess callback)
{
    _onSuccess = std::move(callback);
    return *this;
}

HttpBuilder& HttpBuilder::OnFailure(HttpFailure callback)
{
    _onFailure = std::move(callback);
    return *this;
}

void HttpBuilder::Send() const
{
    // The seconds are kept as given until here, where 90 becomes 60. A content type that is
    // refused throws while the data is built, before any request starts.
    HttpSystem::Send(BuildUrl(), BuildData().WithTimeout(_timeoutSeconds), _onSuccess, _onFailure);
}

HttpData HttpBuilder::BuildData() const
{
    // The order of these tests is the precedence: form, then body, then a bare content type. With
    // none of them, no Content-Type is written here.
    if (_formData)
        return HttpData::Allocate(_methodType, *_formData, _contentType.value_or(ContentType::MULTIPART_FORM_DATA),
                                  _headerDic);
    if (_postData)
        return HttpData::Allocate(_methodType, *_postData, _contentType.value_or(ContentType::JSON), _headerDic);
    if (_contentType)
        return HttpData::Allocate(_methodType, *_contentType, _headerDic);
    return HttpData::Allocate(_methodType, _headerDic);
}

std::string HttpBuilder::BuildUrl() const
{
    return AppendQuery(_url, _queryList);
}

} // namespace Veltra::Core
