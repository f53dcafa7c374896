/*
 * Connects the host's lifecycle and share callbacks to the reporting services and the frame loop.
 * `Install` registers the handlers and copies the WeChat ids before it calls `Init`, so whatever
 * `Init` sets off finds them in place. Hiding and showing are a pair: what the one slows down, the
 * other restores. Sharing is set up later, from the callback given to `Init`.
 */
#include "AOT/PlatformHooks.h"

#include "AOT/Channel/CdnPathUtility.h"
#include "AOT/Channel/ChannelData.h"
#include "Bridge/Analytics/AnalyticsSDKSystem.h"
#include "Bridge/Attribution/AttributionSDKSystem.h"
#include "Bridge/Platform/ChannelConfig.h"
#include "Bridge/Platform/VSDKSystem.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Base/Random.h"
#include "Engine/Content/Resources.h"
#include "Engine/Host/FrameLoop.h"
#include "Service/Behavior/BehaviorService.h"
#include "Service/Statistics/StatisticsService.h"

namespace Veltra::AOT::PlatformHooks {

using namespace Bridge;
using namespace Service;

namespace {

// In force from hide until `handleOnShow` sets the interval back to 1.
constexpr int32_t HiddenRenderInterval = 5;
// The position of a title also selects its picture: the first goes with "default_v1_1.jpg" and
// "timeline_v1_1.jpg". A new title needs both pictures, and reordering changes the pairs.
constexpr std::array ShareTitles{"灯笼都点亮了，就差你啦！", "合一合，看看能变出什么宝贝？",
                                 "我的小镇开张了，快来逛逛！", "这一单太难了，快来帮帮我！"};

void releaseMemory()
{
    // Not awaited, so the collection below is requested without waiting for the unloading to end.
    Resources::UnloadUnused().Forget();
    VSDKSystem::Lifecycle().GCCollect();
}

void handleOnShow(const std::optional<PlatformLaunchOptions>&)
{
    StatisticsService::I().SetStartTime();
    FrameLoop::SetRenderInterval(1);
    VLOG_WARNING("!!!!!!!AOTEntry Switch to handleOnShow");
}

void handleOnHide()
{
    StatisticsService::I().SendLogout();
    FrameLoop::SetRenderInterval(HiddenRenderInterval);
    releaseMemory();
    VLOG_WARNING("!!!!!!!AOTEntry Switch to handleOnHide");
}

void handleMemoryWarning(double level)
{
    VLOG_WARNING("memory warning");
    AnalyticsSDKSystem::I().Add("level", level).SendTrack("MemoryWarning");
    releaseMemory();
}

PlatformShareParam createShareParam(bool isTimeline)
{
    // Relies on `Range` leaving out its upper bound: four titles give 0 to 3, and so the IDs 1 to
    // 4. Index 2 yields ID 3, "default_v1_3.jpg" and later the key "wechat_share_3".
    const int32_t index = Random::Range(0, static_cast<int32_t>(ShareTitles.size()));
    const char* picture = isTimeline ? "timeline_v1" : "default_v1";
    return {.ID = index + 1,
            .Path = isTimeline ? "" : "?from=menu",
            .Title = ShareTitles[index],
            .ImageURL = Format("{0}/{1}_{2}.jpg", PathUtility::GetShareImgPath(), picture, index + 1)};
}

void reportShare(const std::string& target, const std::string& shareKey)
{
    BehaviorService::I().ReportShare();
    AttributionSDKSystem::I().ReportMpShare(target);
    AnalyticsSDKSystem::I().Add("share_key", shareKey).SendTrack("share_done");
}

void offerSharing()
{
    VSDKSystem::Share().ShowShareMenu();
    // The content is made inside the callback, so each call draws a title anew. The ID comes back
    // with the finished share and tells the report which one was drawn.
    VSDKSystem::Share().OnShareAppMessage(
        [] { return createShareParam(false); },
        [](const PlatformShareParam& shared) { reportShare("APP_MESSAGE", Format("wechat_share_{0}", shared.ID)); });
    VSDKSystem::Share().OnShareTimeline(
        [] { return createShareParam(true); },
        [](const PlatformShareParam& shared) { reportShare("TIME_LINE", Format("wechat_timeline_{0}", shared.ID)); });
}

} // namespace

void Install()
{
    VSDKSystem::Lifecycle().OnShow(&handleOnShow);
    VSDKSystem::Lifecycle().OnHide(&handleOnHide);
    VSDKSystem::Lifecycle().OnMemoryWarning(&handleMemoryWarning);
    ChannelConfig::WeChatAppId() = ChannelData::WeChatAppId();
    ChannelConfig::WeChatUniversalLink() = ChannelData::WeChatUniversalLink();
    VSDKSystem::Lifecycle().Init(&offerSharing);
}

} // namespace Veltra::AOT::PlatformHooks
