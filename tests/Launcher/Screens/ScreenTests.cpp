/*
 * Leads one launch through every screen that can stop a player, on devices of several shapes, and
 * checks that each picture is filled to its corners. The backend's queued answers decide which
 * screen comes next, so their order and the script's must match. Reaching a button is proved by
 * the tap on it, as the script goes on only when the tap has its effect.
 */
#include "Engine/Base/Files.h"
#include "Engine/Render/ImageFile.h"
#include "Support/HttpAnswers.h"
#include "Support/ScriptedLaunchTest.h"

namespace Veltra {
namespace {

// The screen is width x height and the safe area x, y, width, height: "0,48,1080,2232" on
// 1080x2400 leaves 48 pixels free at one end and 120 at the other.
struct Device {
    std::string Screen, SafeArea;
};

class ScreenTest : public ScriptedLaunchTest, public testing::WithParamInterface<Device> {
protected:
    /// Lets the window's clip end first.
    std::string shoot(const std::string& name)
    {
        // Remembers the path while the script is being built, so the loop at the end checks every
        // picture without a second list.
        pictures.push_back(PicturePath("launch-" + GetParam().Screen + "-" + name));
        return "wait 0.7\nscreenshot " + pictures.back() + "\n";
    }

    std::vector<std::string> pictures;
};

TEST_P(ScreenTest, EveryScreenFillsTheDeviceAndItsButtonsCanBeReached)
{
    TestBackend backend;
    // One answer for each start: the failure brings the alert, and the retry gets the second
    // answer. The third serves the restart after the change of language, and the fourth the one
    // after the deletion.
    backend.AnswerOnce(AppInfoRoute, TestReply::Failure(503));
    backend.AnswerOnce(AppInfoRoute, Envelope(R"({"res_update":{}})"));
    backend.AnswerOnce(AppInfoRoute, Envelope(R"({"app_update":{"latest_app_version":"9"}})"));
    backend.AnswerOnce(AppInfoRoute, Envelope(R"({"app_update":{"force":true}})"));
    backend.AnswerOnce(LoginRoute, TestReply::Failure(503));

    const std::string untilUpdate = "wait-log 资源系统初始化完成\n";
    std::string script = shoot("0-logo");
    script += "wait-log AppInfo请求失败\n" + shoot("1-alert") + "tap BtnSure\n";
    script += untilUpdate + shoot("2-hotfix") + "tap BtnGo\n";
    script += "wait-log cannot sign in\n" + shoot("3-retry") + "tap BtnRetry\n";
    script += UntilSignedIn + "wait 1\n" + shoot("4-home") + "tap BtnFrench\n";
    script += untilUpdate + shoot("5-recommended") + "tap BtnClose\n";
    script += UntilSignedIn + "wait 1\n" + shoot("6-home-french") + "tap BtnDelete\n";
    script += shoot("7-delete") + "tap BtnSure\n";
    script += untilUpdate + shoot("8-forced") + "tap BtnUpdate\n";
    Play(backend, script, {"--screen", GetParam().Screen, "--safe-area", GetParam().SafeArea});

    // What shows wherever no screen has been drawn, so finding it in a corner means that the
    // picture stops short of the edge.
    const Color32 cameraBackground{0x2B, 0x14, 0x08, 0xFF};
    for (const std::string& file : pictures) {
        const auto picture = ImageFile::Decode(Files::Read(file), file);
        EXPECT_NE(picture->GetPixel(0, 0), cameraBackground) << file;
        EXPECT_NE(picture->GetPixel(picture->Width() - 1, picture->Height() - 1), cameraBackground) << file;
    }
}

// GoogleTest takes only letters, digits and underscores in these names and wants each to be
// unique, so no two devices may share a screen size.
INSTANTIATE_TEST_SUITE_P(Devices, ScreenTest,
                         testing::Values(Device{"1080x2400", "0,48,1080,2232"}, Device{"1080x1920", "0,0,1080,1920"},
                                         Device{"1536x2048", "0,0,1536,2048"}),
                         [](const auto& info) { return info.param.Screen; });

} // namespace
} // namespace Veltra
