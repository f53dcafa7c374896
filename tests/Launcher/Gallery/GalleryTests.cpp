/*
 * Walks through the gallery in one launch, taking a picture of each page and working its controls
 * on the way. The whole visit is a single script, so every step starts from the screen that the
 * one before it left. A wait for a log line that never comes fails the run; the log and the
 * requests are checked at the end.
 */
#include "Engine/Base/Format.h"
#include "Support/ScriptedLaunchTest.h"

namespace Veltra {
namespace {

struct GalleryTest : ScriptedLaunchTest {
    // The pause is text that goes into the script as it is; "0" takes the picture at once.
    std::string shoot(const std::string& name, const std::string& seconds = "0.5") const
    {
        return Format("wait {0}\nscreenshot {1}\n", seconds, PicturePath("gallery-" + name));
    }
};

TEST_F(GalleryTest, EveryPageCanBeVisitedAndUsed)
{
    TestBackend backend;
    // The change of language launches the game again, so the script has to wait for the sign-in a
    // second time before it goes on.
    std::string script =
        UntilSignedIn + "tap BtnEnglish\n" + UntilSignedIn + shoot("0-home", "1.2") + "tap BtnGallery\n";
    script += shoot("1-text", "1") + "tap TabImage\ndrag Rounded TrailWell\n" + shoot("2-images", "0");
    // The staged bar keeps growing: each collection moves it on, into the next stage when one is full.
    script += "tap TabWidget\ntap BtnCollect\n" + shoot("3-widgets", "0.65") +
              "wait-log [Gallery] collected 1350, level 2 at 3/20\nwait 0.7\ntap BtnCollect\n" +
              "wait-log [Gallery] collected 1500, level 2 at 9/20\nwait 0.7\n";
    script += "tap Info\n" + shoot("4-info") + "tap UIMask\n";
    script += "tap BtnAgreement\n" + shoot("5-agreement") + "tap UI_Agreement/UIContent/BtnClose\n";
    script += "tap TabList\ntap BtnJump\n" + shoot("6-lists", "1.2");
    script += "tap TabMap\ndrag View TabText\n" + shoot("7-map") + "tap BtnClose\ntap BtnLogout\n" + UntilSignedIn;
    const std::string log = Play(backend, script, {"--screen", "720x1280"});

    EXPECT_FALSE(Strings::Contains(log, "[Error]")) << log;
    // The agreement's picture comes from the server, so a request for it shows that the page
    // really loaded its content.
    EXPECT_FALSE(backend.RequestsWith("/Agreement/v2/user/0.jpg").empty());
}

} // namespace
} // namespace Veltra
