/*
 * Describes the reports to the log server as request classes with one base. Each concrete class
 * names its route, and the base fixes what they have in common: the address, the signature, the
 * form encoding and the shared parameters. Reports with fields of their own hold them as members
 * and override `ToQueryParameters` to add them.
 */
#pragma once

#include "Core/Http/Facade/BaseRequestProtocol.h"
#include "Service/Statistics/StatisticsParam.h"

namespace Veltra::Service {

// These are relative to `base_url`, which already includes the version folder.
struct RouteStatistics {
    static constexpr const char* Reg = "log/reg";
    static constexpr const char* Active = "log/active";
    static constexpr const char* Login = "datalog/login";
    static constexpr const char* LogOut = "datalog/logout";
    static constexpr const char* NewLoadingFinish = "log/newLoadingFinish";
};

/// A signed form with the fields that all reports share; a report's own fields follow them.
class BaseStatisticsRequestProtocol : public Core::BaseRequestProtocol {
public:
    // The request keeps its own copy, so a later refresh of the service's param does not change a
    // report that is already built.
    void SetRequestParam(StatisticsParam param) { Param = std::move(param); }

    bool UseSign() const override { return true; }
    std::string GetBaseUrl() const override { return Param.base_url; }
    Core::ContentType GetContentType() const override { return Core::ContentType::X_WWW_FORM_URLENCODED; }
    Core::HttpParameters ToQueryParameters() const override;

protected:
    StatisticsParam Param;
};

class StatisticsRequestProtocolRegister : public BaseStatisticsRequestProtocol {
public:
    std::optional<int32_t> ChlAid;
    std::optional<int32_t> ChlSid;
    std::optional<int32_t> ChlAdbw;

    std::string GetRouteUri() const override { return RouteStatistics::Reg; }
    Core::HttpParameters ToQueryParameters() const override;
};

// It has no fields of its own, so the shared parameters are the whole report.
class StatisticsRequestProtocolActive : public BaseStatisticsRequestProtocol {
public:
    std::string GetRouteUri() const override { return RouteStatistics::Active; }
};

class StatisticsRequestProtocolLogin : public BaseStatisticsRequestProtocol {
public:
    // `SendLogin` overwrites this default with the type that its caller passes.
    std::optional<int32_t> Type = 2;

    std::string GetRouteUri() const override { return RouteStatistics::Login; }
    Core::HttpParameters ToQueryParameters() const override;
};

class StatisticsRequestProtocolLogout : public BaseStatisticsRequestProtocol {
public:
    // The counters start at 0 because `SendLogout` fills in only `TimeLen`; without these defaults
    // they would be none.
    std::optional<int32_t> BannerShow = 0;
    std::optional<int32_t> BannerClick = 0;
    std::optional<int32_t> VideoShow = 0;
    std::optional<int32_t> VideoFinish = 0;
    std::optional<int32_t> ShareNum = 0;
    /// Milliseconds in the foreground.
    std::optional<int32_t> TimeLen;

    std::string GetRouteUri() const override { return RouteStatistics::LogOut; }
    Core::HttpParameters ToQueryParameters() const override;
};

class StatisticsRequestProtocolLoadingFinish : public BaseStatisticsRequestProtocol {
public:
    std::string GetRouteUri() const override { return RouteStatistics::NewLoadingFinish; }
};

} // namespace Veltra::Service
