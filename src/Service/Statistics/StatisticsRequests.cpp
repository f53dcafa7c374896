/*
 * Builds the parameter lists of the reports. The base class writes the shared fields from its
 * StatisticsParam, and the register, login and logout reports call it first and then add their
 * own. `SetRequestParam` must therefore come before `ToQueryParameters`, or the defaults are sent.
 */
#include "Service/Statistics/StatisticsRequests.h"

#include "Core/Extension/DictionaryExtension.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Base/OutsideText.h"

namespace Veltra::Service {

using namespace Core;

HttpParameters BaseStatisticsRequestProtocol::ToQueryParameters() const
{
    // A user level of 0 is sent as 1, while 5 stays 5. The open id goes out twice, as `openid` and
    // as `launch_key`.
    const HttpParameters map{
        {"openid", Param.openid},
        {"unionid", Param.unionid},
        {"user_id", Param.user_id},
        {"reg_time", Param.reg_time},
        {"user_level", Param.user_level == 0 ? 1 : Param.user_level},
        {"game_id", Param.game_id},
        {"channel_id", Param.channel_id},
        {"query_channel", Param.query_channel},
        {"device_info", Param.device_info},
        {"version", Param.version},
        // The server signs this empty entry too; the facade then puts the signature in its place.
        {"sign", nullptr},
        {"launch_key", Param.openid},
        {"scene", Param.scene},
        {"ad_id", Param.ad_id},
        {"ad_pf", Param.ad_pf},
        {"tct_id", Param.tct_id},
        {"gender", Param.gender},
        {"groups", Param.groups},
        {"user_invite_uid", Param.user_invite_uid},
        {"weixinadinfo", Param.weixinadinfo},
    };
    // At this point the map lacks the fields that a derived report adds, and `sign` is still
    // empty, so the log shows neither.
    VLOG_INFO("BaseStatRequestProtocol ToQueryParameters = " + OutsideText(DictionaryExtension::ToJson(map)));
    return map;
}

HttpParameters StatisticsRequestProtocolRegister::ToQueryParameters() const
{
    HttpParameters map = BaseStatisticsRequestProtocol::ToQueryParameters();
    // These three come from the request's own fields, which `SendRegister` copies from the
    // service's param; `launch_query` is read from `Param` directly.
    AddParam(map, "chl_aid", ChlAid);
    AddParam(map, "chl_sid", ChlSid);
    AddParam(map, "chl_adbw", ChlAdbw);
    AddParam(map, "launch_query", Param.launch_query);
    return map;
}

HttpParameters StatisticsRequestProtocolLogin::ToQueryParameters() const
{
    HttpParameters map = BaseStatisticsRequestProtocol::ToQueryParameters();
    AddParam(map, "type", Type);
    return map;
}

HttpParameters StatisticsRequestProtocolLogout::ToQueryParameters() const
{
    HttpParameters map = BaseStatisticsRequestProtocol::ToQueryParameters();
    AddParam(map, "banner_show", BannerShow);
    AddParam(map, "banner_click", BannerClick);
    AddParam(map, "video_show", VideoShow);
    AddParam(map, "video_finish", VideoFinish);
    AddParam(map, "share_num", ShareNum);
    AddParam(map, "time_len", TimeLen);
    return map;
}

} // namespace Veltra::Service
