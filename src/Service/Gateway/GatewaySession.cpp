/*
 * Formats a session as one line for logs, leaving out `sid`, `user_level` and `age_grp`.
 */
#include "Service/Gateway/GatewaySession.h"

#include "Engine/Base/Format.h"

namespace Veltra::Service {

std::string GatewaySession::ToString() const
{
    // Each `Format` call counts its placeholders from {0} again, so a new field renumbers only its
    // own piece. A new field that holds a secret must stay out.
    return Format("server_url={0}, sts={1}, rfm_tier={2}, rfm_time={3}, ", server_url, sts, rfm_tier, rfm_time) +
           Format("open_id={0}, player_id={1}, need_guide={2}, reg_time={3}, ", open_id, player_id, need_guide,
                  reg_time) +
           Format("env={0}, is_new={1}, is_audit={2}, is_reactive={3}, ", env, is_new, is_audit, is_reactive) +
           Format("channel_uid={0}, is_auth={1}, canplay={2}, ", channel_uid, is_auth, canplay) +
           Format("login_platform={0}, close_wechat_pay={1}, ", login_platform, close_wechat_pay) +
           Format("canplay_end_at={0} ", canplay_end_at);
}

} // namespace Veltra::Service
