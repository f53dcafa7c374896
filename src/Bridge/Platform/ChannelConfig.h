#pragma once

#include <string>

namespace Veltra::Bridge {

/// The build's constants that the bridges need. The launcher assigns them before `VSDKSystem::Lifecycle().Init`.
class ChannelConfig {
public:
    static std::string& WeChatAppId();
    static std::string& WeChatUniversalLink();
};

} // namespace Veltra::Bridge
