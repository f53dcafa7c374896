#include "Service/Behavior/BehaviorRequests.h"

#include "Core/Extension/DictionaryExtension.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Base/OutsideText.h"

namespace Veltra::Service {

Core::HttpParameters BaseBehaviorRequestProtocol::ToQueryParameters() const
{
    const Core::HttpParameters map{
        {"sign", nullptr},
        {"openid", Param.openid},
        {"user_id", Param.user_id},
        {"game_id", Param.game_id},
        {"channel", Param.channel},
        {"reg_time", Param.reg_time},
        {"device_info", Param.device_info},
        {"behavior_data", Param.behavior_data},
        {"user_level", Param.user_level == 0 ? 1 : Param.user_level},
    };
    // The values come from the sign-in answer and from the queue kept in the data folder.
    VLOG_INFO("BaseBehaviorRequestProtocol ToQueryParameters = " + OutsideText(Core::DictionaryExtension::ToJson(map)));
    return map;
}

} // namespace Veltra::Service
