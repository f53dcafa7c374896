#pragma once

#include "Ability/Account/AccountEnums.h"
#include "Engine/Host/Settings.h"

#include <string>
#include <vector>

namespace Veltra::AOT {

enum class GameServerType : int32_t { Unknown, Local, Test, Staging, Prod };
VELTRA_ENUM(GameServerType, Unknown, Local, Test, Staging, Prod)

/// The numbers 4 to 6 are kept for developers' own environments.
enum class PublishEnv : int32_t { invalid, test_zhcn, staging_zhcn, prod_zhcn };
VELTRA_ENUM(PublishEnv, invalid, test_zhcn, staging_zhcn, prod_zhcn)

/// All that differs between builds: one build serves one distribution channel on one back end. What is not spelled
/// out here comes from the build's settings (cmake/Settings.cmake).
class ChannelData {
public:
    // Who the app is

    static Ability::Account::IssueChannel GetIssueChannel() { return Ability::Account::IssueChannel::tap_android_cn; }
    static Ability::Account::ClientType GetClientType();
    static bool IsMinigame();
    static std::string BundleId() { return "com.corvena.lanternvale"; }
    static std::string ProductName() { return "灯笼谷"; }
    static std::string DeveloperTeamId() { return Settings::Get("VELTRA_DEVELOPER_TEAM_ID"); }
    static std::string DevelopmentRegion() { return ""; }
    static std::string StoreCode() { return ""; }
    static std::string WeChatAppId() { return Settings::Get("VELTRA_WECHAT_APP_ID"); }
    static std::string WeChatUniversalLink() { return Settings::Get("VELTRA_WECHAT_UNIVERSAL_LINK"); }
    static std::vector<Ability::Account::PayChannel> SupportPayChannels();

    // Its servers

    static GameServerType ServerType() { return GameServerType::Prod; }
    static PublishEnv GameEnv() { return PublishEnv::prod_zhcn; }
    static std::string GameGatewayUrl() { return Settings::Get("VELTRA_GATEWAY_URL"); }
    static std::string CDNUrl() { return Settings::Get("VELTRA_CDN_URL"); }
    /// The resource folder on the CDN, into which cmake/GameModule.cmake packs. It also scopes the local store.
    static std::string ResFolderFlag() { return "T7_Prod/V4"; }
    static std::string AnalyticsApiUrl() { return Settings::Get("VELTRA_ANALYTICS_URL"); }
    /// The log server, and the ids by which it knows this game and channel.
    static std::string SDKStatisticsUrl() { return Settings::Get("VELTRA_LOG_URL"); }
    static int32_t GameId() { return 1000150; }
    static int32_t DefaultChannelId() { return 21129; }

    // Its secrets: never log them.

    static std::string AliyunDypnsKeySecret() { return Settings::Get("VELTRA_PHONE_AUTH_SECRET"); }
    static std::string AnalyticsAppId() { return Settings::Get("VELTRA_ANALYTICS_APP_ID"); }
    static std::string AttributionAccessToken() { return Settings::Get("VELTRA_ATTRIBUTION_TOKEN"); }
    static std::string SDKSecretGame() { return Settings::Get("VELTRA_SIGNING_SECRET"); }

    // Its switches

    static bool IsOpenLog() { return true; }
    static bool AnalyticsEnableLog() { return false; }
    static bool IsDebugPay() { return false; }
    static bool IsAllowGM() { return true; }
    static bool IsOpenDebugConsole() { return Settings::Get("VELTRA_DEBUG_CONSOLE") == "1"; }
    /// Whether the app keeps its own catalog, whichever one the gateway names.
    static bool IsRemoteCatalogDisable() { return Settings::Get("VELTRA_LOCAL_CATALOG_ONLY") == "1"; }
};

} // namespace Veltra::AOT
