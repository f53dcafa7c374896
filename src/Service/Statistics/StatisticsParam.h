#pragma once

#include "Engine/Base/OrderedMap.h"

#include <cstdint>
#include <string>

namespace Veltra::Service {

/// What every statistics report says of the build, the device, the player and the advertisement that brought them.
struct StatisticsParam {
    std::string base_url;
    std::string openid;
    std::string unionid;
    std::string user_id;
    int32_t reg_time = 0;
    int32_t user_level = 0;
    int32_t game_id = 0;
    int32_t channel_id = 0;
    int32_t query_channel = 0;
    std::string device_info;
    std::string version;
    std::string scene;
    std::string ad_id;
    std::string ad_pf;
    int32_t tct_id = 0;
    int32_t gender = 0;
    int32_t groups = 0;
    int32_t user_invite_uid = 0;
    std::string weixinadinfo;
    std::string promotion_id;
    int32_t chl_aid = 0;
    int32_t chl_sid = 0;
    int32_t chl_adbw = 0;
    std::string launch_query;

    /// Takes the attribution fields from the query that the app was launched with.
    void ParseLaunchQuery(const OrderedMap<std::string, std::string>& query);
};

} // namespace Veltra::Service
