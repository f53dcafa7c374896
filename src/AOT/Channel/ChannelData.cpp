/*
 * Derives the client type from the build's settings and lists the payment channels on offer.
 */
#include "AOT/Channel/ChannelData.h"

namespace Veltra::AOT {

using Ability::Account::ClientType;
using Ability::Account::PayChannel;

ClientType ChannelData::GetClientType()
{
    // Text that names no ClientType becomes unknown, which IsMinigame does not count as a
    // mini-game.
    return ParseEnum<ClientType>(Settings::Get("VELTRA_CLIENT_TYPE")).value_or(ClientType::unknown);
}

bool ChannelData::IsMinigame()
{
    const ClientType type = GetClientType();
    return type == ClientType::wx_minigame || type == ClientType::tt_minigame;
}

std::vector<PayChannel> ChannelData::SupportPayChannels()
{
    return {PayChannel::wechat_pay, PayChannel::alipay};
}

} // namespace Veltra::AOT
