#pragma once

#include "Core/Http/HttpTypes.h"

#include <optional>

namespace Veltra::Core {

/// The description of one kind of call to a JSON server, for `HttpFacade`.
class BaseRequestProtocol {
public:
    virtual ~BaseRequestProtocol() = default;

    /// The most attempts to make, the first included; 0 leaves it to the facade's configuration.
    virtual int32_t RetryCount() const { return 0; }
    /// Relative to the base URL, or an absolute URL.
    virtual std::string GetRouteUri() const = 0;
    /// Whether to send a "sign" parameter, given that there is a secret.
    virtual bool UseSign() const { return false; }
    /// 0 leaves it to the facade's configuration.
    virtual int32_t TimeoutSeconds() const { return 0; }
    /// Empty leaves it to the facade's configuration.
    virtual std::string GetBaseUrl() const { return {}; }
    virtual MethodType Method() const { return MethodType::POST; }
    virtual ContentType GetContentType() const { return ContentType::JSON; }
    /// The query entries of a GET, or else the form fields. Asked anew for each attempt.
    virtual HttpParameters ToQueryParameters() const { return {}; }

    const std::string& SignSecretKey() const { return _signSecretKey; }
    void SetSignSecretKey(std::string secret) { _signSecretKey = std::move(secret); }

    /// A raw body, which a request with form fields does not send.
    const std::optional<std::string>& BodyByteParameters() const { return _bodyByteParameters; }

protected:
    void SetBodyByteParameters(std::string bytes) { _bodyByteParameters = std::move(bytes); }

    /// A key that is present keeps its place. An empty key adds nothing.
    static void AddParam(HttpParameters& map, const std::string& key, AnyValue value)
    {
        if (!key.empty())
            map.Set(key, std::move(value));
    }

private:
    std::string _signSecretKey;
    std::optional<std::string> _bodyByteParameters;
};

} // namespace Veltra::Core
