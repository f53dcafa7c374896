/*
 * Checks the platform facade behind VSDKSystem against what the engine and the host report. The
 * first tests set engine state, such as the screen, reachability or pause, and read it back
 * through the facade's modules. Later ones install a SimulatedHost or write a real picture under
 * the data folder. Callbacks append to local lists or strings, so the expected values pin the
 * order and number of calls as well as their content.
 */
#include "Bridge/Host/SimulatedHost.h"
#include "Bridge/Platform/VSDKSystem.h"
#include "Engine/Base/Files.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Device.h"
#include "Engine/Input/UrlHandler.h"
#include "Engine/Render/ImageFile.h"
#include "Engine/Render/Screen.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace Veltra::Bridge {
namespace {

using testing::ElementsAre;

using PlatformFacade = EngineTest;

TEST_F(PlatformFacade, TheSafeAreasTopIsMeasuredFromTheBottom)
{
    Screen::SetSize(1000, 2000);
    // The rectangle is x, y, width and height, so Right is 10 + 970 = 980 and Bottom is 100 + 1850
    // = 1950. Top stays 100; measured from the upper edge of the 2000 high screen it would be 50.
    Screen::SetSafeArea({10, 100, 970, 1850});

    const PlatformSafeArea safe = VSDKSystem::Device().GetScreenInfo().SafeArea;
    EXPECT_THAT((std::vector{safe.Left, safe.Top, safe.Right, safe.Bottom}), ElementsAre(10, 100, 980, 1950));
}

TEST_F(PlatformFacade, TheNetworkTypeAndTheBrowserAreTheEngines)
{
    std::vector<std::string> types;
    for (const int32_t reachability : {0, 1, 2, 3}) {
        Device::OverrideReachability(static_cast<Reachability>(reachability));
        VSDKSystem::Device().GetNetworkType([&](const std::string& type) { types.push_back(type); });
    }
    EXPECT_THAT(types, ElementsAre("none", "cellular", "wifi", "unknown"));

    // The empty address opens nothing, so two calls leave a single record.
    for (const char* url : {"", "https://example.com/terms"})
        VSDKSystem::Device().OpenWebUrl(url, "Terms", OpenWebUrlType::Webview);
    EXPECT_THAT(UrlHandler::Recorded(), ElementsAre("https://example.com/terms"));
}

TEST_F(PlatformFacade, ALifecycleListenerIsCalledOnceForEachTimeItWasAdded)
{
    std::string heard;
    const LifecycleModule::ShowListener onShow = [&](const auto&) { heard += "show "; };
    VSDKSystem::Lifecycle().OnShow(onShow);
    VSDKSystem::Lifecycle().OnShow(onShow);
    // Joining before Step makes sure the registration from the other thread is complete when the
    // frame runs.
    std::thread([&] { VSDKSystem::Lifecycle().OnHide([&] { heard += "hide "; }); }).join();
    Step();

    for (int round = 0; round < 2; ++round) {
        Application::SetPaused(true);
        Application::SetPaused(false);
        // Takes out one of the two registrations, so show is heard twice in the first round and
        // once in the second.
        VSDKSystem::Lifecycle().OffShow(onShow);
    }
    EXPECT_EQ(heard, "hide show show hide show ");
}

TEST_F(PlatformFacade, TheHostGivesTheLaunchQueryAndTheDirectAd)
{
    EXPECT_EQ(VSDKSystem::Device().GetLaunchOptionsSync().ToString(), "scene=, query={  }");
    EXPECT_FALSE(VSDKSystem::DirectAd().GetDirectAdStatusSync().IsInDirectGameAd);

    const auto host = std::make_shared<SimulatedHost>();
    PlatformHost::Install(host);
    host->AddLaunchQuery("b", "1");
    host->AddLaunchQuery("a", "2");
    host->EnterDirectAd();
    EXPECT_EQ(VSDKSystem::Device().GetLaunchOptionsSync().ToString(), "scene=, query={ b:1, a:2,  }");
    EXPECT_TRUE(VSDKSystem::DirectAd().GetDirectAdStatusSync().IsInDirectGameAd);

    std::vector<bool> inAd;
    VSDKSystem::DirectAd().OnDirectAdStatusChange(
        [&](const DirectAdStatusChange& change) { inAd.push_back(change.IsInDirectGameAd); });
    host->LeaveDirectAd();
    // The second leave changes no status and so notifies nobody.
    host->LeaveDirectAd();
    EXPECT_THAT(inAd, ElementsAre(false));
}

TEST_F(PlatformFacade, AShareReportsSuccessOnlyForAPictureThatWasWritten)
{
    const std::string path = Application::DataFolder() + "/share_1736942400.jpg";
    const auto picture = std::make_shared<Texture>(4, 4);
    const Rect area{0, 0, 24, 16};
    std::vector<bool> outcomes;
    const Action<bool> note = [&](bool isShared) { outcomes.push_back(isShared); };

    // A missing second picture and an empty second area both answer false and leave no file
    // behind.
    VSDKSystem::Share().ShareWithImage(picture, nullptr, area, area, "", note);
    VSDKSystem::Share().ShareWithImage(picture, picture, area, {}, "", note);
    EXPECT_FALSE(Files::Exists(path));
    VSDKSystem::Share().ShareWithImage(std::make_shared<Sprite>(picture), picture, area, area, "", note);
    EXPECT_EQ(ImageFile::Decode(Files::Read(path), path)->Size(), Vector2(24, 16));

    // A folder below a regular file cannot be made, so writing throws. The callback is then not
    // called: four shares leave three outcomes.
    Application::SetDataFolder(path + "/not-a-folder");
    EXPECT_THROW(VSDKSystem::Share().ShareWithImage(picture, picture, area, area, "", note), IoError);
    EXPECT_THAT(outcomes, ElementsAre(false, false, true));
}

} // namespace
} // namespace Veltra::Bridge
