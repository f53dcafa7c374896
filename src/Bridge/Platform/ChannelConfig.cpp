#include "Bridge/Platform/ChannelConfig.h"

#include "Engine/Base/RunState.h"

namespace Veltra::Bridge {

std::string& ChannelConfig::WeChatAppId()
{
    static RunState<std::string> appId;
    return *appId;
}

std::string& ChannelConfig::WeChatUniversalLink()
{
    static RunState<std::string> link;
    return *link;
}

} // namespace Veltra::Bridge
