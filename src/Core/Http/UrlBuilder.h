#pragma once

#include "Engine/Base/Format.h"
#include "Engine/Net/WebForm.h"

#include <string>

namespace Veltra::Core {

class UrlBuilder;

/// A set of query entries that many URLs share.
class IQueryParamsProvider {
public:
    virtual ~IQueryParamsProvider() = default;
    virtual void Build(UrlBuilder& builder) = 0;
};

/// Appends escaped query entries to a URL, which may have a query already.
class UrlBuilder {
public:
    static UrlBuilder Create(std::string baseUrl) { return UrlBuilder(std::move(baseUrl)); }

    /// The value goes in its text form. An empty key adds nothing.
    template <class T>
    UrlBuilder& Add(std::string_view key, const T& value)
    {
        if (!key.empty())
            _query.AddField(key, ToText(value));
        return *this;
    }

    template <std::derived_from<IQueryParamsProvider> T>
    UrlBuilder& AddProvider()
    {
        T().Build(*this);
        return *this;
    }

    std::string Build() const { return AppendQuery(_baseUrl, _query); }

private:
    explicit UrlBuilder(std::string baseUrl) : _baseUrl(std::move(baseUrl)) {}

    std::string _baseUrl;
    WebForm _query;
};

} // namespace Veltra::Core
