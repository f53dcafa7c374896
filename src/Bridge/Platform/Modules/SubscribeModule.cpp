/*
 * Turns down subscription requests on a platform that has none: all three end in the failure
 * callback, called before the method returns, and leave the success callback unused. Only the
 * lookup of a template's answer does real work.
 */
#include "Bridge/Platform/Modules/SubscribeModule.h"

namespace Veltra::Bridge {

bool PlatformSubscribeMessageResult::IsAccepted(const std::string& templateId) const
{
    // A template id that is missing from the map counts as not accepted, just as "reject" does.
    const std::string* state = TemplateStates.Find(templateId);
    return state && PlatformSubscribeStatus::IsAcceptStatus(*state);
}

void SubscribeModule::RequestMessage(const std::vector<std::string>&, const OnMessageResult&,
                                     const OnFailure& onFailure) const
{
    onFailure.CallIfSet({-1, "Subscribe message is only available on WeChat Mini Game."});
}

void SubscribeModule::RequestMessageOnNextTouchEnd(const std::vector<std::string>& templateIds,
                                                   const OnMessageResult& onSuccess, const OnFailure& onFailure) const
{
    RequestMessage(templateIds, onSuccess, onFailure);
}

void SubscribeModule::GetSetting(const Action<const PlatformSubscribeSettingResult&>&, const OnFailure& onFailure) const
{
    onFailure.CallIfSet({-1, "Subscribe setting is only available on WeChat Mini Game."});
}

} // namespace Veltra::Bridge
