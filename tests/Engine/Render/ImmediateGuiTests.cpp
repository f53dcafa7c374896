/*
 * Report draws a box, an optional title and two buttons on every OnGui() pass. The tests step
 * frames, compare the picture with what the last pass drew, and press the buttons by the names
 * under which Scene::Find() sees them.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/ImmediateGui.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"
#include "Support/Screenshot.h"
#include "Support/TestCanvas.h"

namespace Veltra {
namespace {

using namespace Colors;
using ImmediateGuiTest = EngineTest;

struct Report : ImmediateGui {
    bool ShowsTitle = true;
    int Reruns = 0;
    float TitleHeight = 0;

    void OnGui() override
    {
        const std::string title = "存储自检 完成, a title that wraps";
        const GuiStyle style{.FontSize = 30, .TextColor = Green};
        DrawBox({10, 10, 280, 280});
        if (ShowsTitle) {
            // The label gets the height measured for the same width and style, so wrapped lines
            // fit.
            TitleHeight = MeasureHeight(title, 260, style);
            DrawLabel({20, 20, 260, TitleHeight}, title, style);
        }
        if (DrawButton({160, 220, 120, 60}, "关闭"))
            Owner()->DestroyNow();
        // Adds one in a pass where the button reports a click and nothing otherwise.
        Reruns += DrawButton({20, 220, 120, 60}, "重跑");
    }
};

TEST_F(ImmediateGuiTest, CoversEverythingAndShowsOnlyWhatTheLastPassDrew)
{
    const auto root = MakeCanvas(300, 300);
    const auto report = root->AddComponent<Report>();
    root->GetComponent<Canvas>()->SetSortingLayerName("Top");
    // Even a canvas sorted this high stays below the overlay, so red shows just in the 10 pixel
    // margin around the box.
    root->GetComponent<Canvas>()->SetSortingOrder(32767);
    AddImage(root, {0, 0, 300, 300}, Red);
    Step();

    const Screenshot shot;
    EXPECT_EQ(shot.Count(Red), 300 * 300 - 280 * 280);
    EXPECT_GT(report->TitleHeight, 60);
    EXPECT_GT(shot.Count(Green), 200);
    // GUI coordinates run down from the top and the screenshot's run up from the bottom. The
    // label's lower edge is therefore at 300 - 20 - height.
    EXPECT_EQ(shot.CountIn({20, 280 - report->TitleHeight, 260, report->TitleHeight}, Green), shot.Count(Green));

    report->ShowsTitle = false;
    Step();
    EXPECT_EQ(Screenshot("Bare").Count(Green), 0);
    report->SetEnabled(false);
    EXPECT_EQ(Screenshot("Off").Count(Red), 300 * 300);
}

TEST_F(ImmediateGuiTest, ButtonAnswersEachClickOnceAndMayCloseTheOverlay)
{
    const auto report = SceneObject::Create("Report")->AddComponent<Report>();
    Step();
    Pointer::Press(Scene::Find("重跑"));
    // Dropping the title between press and release changes what is drawn before the button, which
    // must still count as the same one.
    report->ShowsTitle = false;
    Step();
    Pointer::Release();
    Step(3);
    EXPECT_EQ(report->Reruns, 1);

    // The handler destroys its own object in the middle of OnGui(), and another button is still
    // drawn after it.
    Pointer::Tap(Scene::Find("关闭"));
    Step();
    EXPECT_TRUE(Scene::Roots().empty());
}

} // namespace
} // namespace Veltra
