/*
 * Describes the signed, form-encoded request that carries one batch of behaviour events.
 * `BehaviorService` fills a `BehaviorParam`, hands it over with `SetRequestParam`, and sets the
 * base URL and the signing key before it sends. The HTTP layer then gets the address, the content
 * type and the parameters through the overrides.
 */
#pragma once

#include "Core/Http/Facade/BaseRequestProtocol.h"

namespace Veltra::Service {

struct RouteBehavior {
    static constexpr const char* BatchBehavior = "log/batchBehavior";
};

struct BehaviorParam {
    int32_t user_id = 0;
    int32_t reg_time = 0;
    std::string openid;
    // 0 when the level is not known; `ToQueryParameters` then sends 1.
    int32_t user_level = 0;
    int32_t game_id = 0;
    int32_t channel = 0;
    std::string device_info;
    /// The batch: a JSON array of `BehaviorEntry`, in Base64.
    std::string behavior_data;
};

class BaseBehaviorRequestProtocol : public Core::BaseRequestProtocol {
public:
    void SetRequestParam(BehaviorParam param) { Param = std::move(param); }

    bool UseSign() const override { return true; }
    Core::ContentType GetContentType() const override { return Core::ContentType::X_WWW_FORM_URLENCODED; }
    Core::HttpParameters ToQueryParameters() const override;

private:
    BehaviorParam Param;
};

class BehaviorRequestBatch : public BaseBehaviorRequestProtocol {
public:
    std::string BaseUrl;

    std::string GetBaseUrl() const override { return BaseUrl; }
    std::string GetRouteUri() const override { return RouteBehavior::BatchBehavior; }
};

} // namespace Veltra::Service
