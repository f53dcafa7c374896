#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Fields.h"

#include <cstdint>
#include <string>

namespace Veltra::Service {

/// The age group that the real-name check found, which decides how long a minor may play.
enum class FcmAgeGroup : int32_t { Unknown, LessThen8, LessThen16, LessThen18, Adult };
VELTRA_ENUM(FcmAgeGroup, Unknown, LessThen8, LessThen16, LessThen18, Adult)

/// A login at the gateway. Its JSON is also the saved login, so the fields keep their names and order.
struct GatewaySession {
    int64_t sts = 0;
    std::string server_url;
    /// The login id: a secret. Empty means no login.
    std::string sid;
    std::string open_id;
    int32_t player_id = 0;
    int32_t user_level = 0;
    bool need_guide = false;
    int64_t reg_time = 0;
    std::string env;
    bool is_new = false;
    bool is_audit = false;
    bool is_reactive = false;
    std::string channel_uid;
    bool is_auth = false;
    int32_t rfm_tier = 0;
    int32_t rfm_time = 0;
    FcmAgeGroup age_grp = FcmAgeGroup::Unknown;
    bool canplay = false;
    int64_t canplay_end_at = 0;
    /// The name of an `AccountPlatform`.
    std::string login_platform;
    bool close_wechat_pay = false;
    VELTRA_FIELDS(GatewaySession, (), sts, server_url, sid, open_id, player_id, user_level, need_guide, reg_time, env,
                  is_new, is_audit, is_reactive, channel_uid, is_auth, rfm_tier, rfm_time, age_grp, canplay,
                  canplay_end_at, login_platform, close_wechat_pay)

    /// One line for logs, without the login id.
    std::string ToString() const;
};

} // namespace Veltra::Service
