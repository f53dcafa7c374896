#pragma once

#include "Core/Http/HttpData.h"

namespace Veltra::Core {

/// Collects the choices for one request; `HttpSystem::Create` makes it. An empty key adds nothing, anywhere.
class HttpBuilder {
public:
    HttpBuilder& Url(std::string url);
    HttpBuilder& Method(MethodType type);
    HttpBuilder& WithGet() { return Method(MethodType::GET); }
    HttpBuilder& WithPost() { return Method(MethodType::POST); }
    HttpBuilder& WithPut() { return Method(MethodType::PUT); }
    HttpBuilder& WithDelete() { return Method(MethodType::DELETE); }
    /// Unless this is called, a body is labelled JSON, a form multipart, and anything else not at all.
    HttpBuilder& Content(ContentType type);
    /// See `HttpData::WithTimeout`.
    HttpBuilder& WithTimeout(int32_t seconds);

    HttpBuilder& AddQuery(std::string_view key, const AnyValue& value);
    HttpBuilder& AddQuery(const HttpParameters& entries);
    HttpBuilder& AddHeader(std::string key, std::string value);
    HttpBuilder& AddHeaders(const WebHeaders& headers);

    /// Each of these three drops the body or form set before.
    HttpBuilder& WithJson(std::string json);
    HttpBuilder& WithBody(std::string bytes, std::optional<ContentType> type = std::nullopt);
    HttpBuilder& WithForm(WebForm form, std::optional<ContentType> type = std::nullopt);
    /// A bool is written as "1" or "0". A request that has a form sends no body.
    HttpBuilder& AddFormField(std::string_view key, const AnyValue& value);

    HttpBuilder& OnSuccess(HttpSuccess callback);
    HttpBuilder& OnFailure(HttpFailure callback);

    /// See `HttpSystem::Send`. Throws `InvalidContentTypeException`, without calling back.
    void Send() const;

private:
    friend class HttpSystem;
    explicit HttpBuilder(std::string url) : _url(std::move(url)) {}

    HttpData BuildData() const;
    std::string BuildUrl() const;

    std::string _url;
    std::optional<std::string> _postData;
    std::optional<WebForm> _formData;
    int32_t _timeoutSeconds = 0;
    std::optional<ContentType> _contentType;
    WebHeaders _headerDic;
    MethodType _methodType = MethodType::GET;
    WebForm _queryList;
    HttpSuccess _onSuccess;
    HttpFailure _onFailure;
};

} // namespace Veltra::Core
