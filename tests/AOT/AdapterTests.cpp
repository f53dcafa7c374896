/*
 * Checks how the UI adapters place rectangles for different screen sizes and safe areas. `show`
 * builds a scene from JSON on a screen of a given size, `resize` changes the screen and lets a
 * step pass, and the tests read the layout back by object name. One test tries the modes on fresh
 * scenes, one follows a single scene through several sizes, and one covers an object that is
 * inactive during a resize.
 */
#include "AOT/Adapter/CenterAreaAdapter.h"
#include "AOT/Adapter/UIAdapter.h"
#include "AOT/Adapter/UIRootCtrl.h"
#include "Engine/Content/Resources.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

namespace Veltra::AOT {
namespace {

class AdapterTest : public EngineTest {
protected:
    /// Puts a root canvas with these children on a screen of that size.
    Ref<SceneObject> show(int32_t width, int32_t height, const std::string& children)
    {
        Screen::SetSize(width, height);
        // `children` is spliced into a JSON array, so it must be objects separated by commas.
        AddResource("Root.template.json", R"({"size": [1, 1], "children": [)" + children + R"(],
            "components": {"Canvas": {}, "CanvasScaler": {}, "UIRootCtrl": {"_canvasScalerUIRoot": "."}}})");
        const Ref<SceneObject> root = Resources::Load<Template>("Root")->Instantiate();
        Step();
        return root;
    }

    static void resize(int32_t width, int32_t height)
    {
        Screen::SetSize(width, height);
        Step();
    }

    static Ref<Transform> rectOf(const std::string& name) { return Scene::Find(name)->GetTransform(); }
};

TEST_F(AdapterTest, EachModeGivesItsMargins)
{
    // Margins are in canvas units, safe areas in pixels. In the first case the canvas has two
    // units to a pixel: the 30 pixels below the safe area give 60, and the 1200 - 30 - 1110 = 60
    // above it give 120. The third case has a safe area without height and still expects 50 on
    // both sides.
    const struct {
        std::string mode;
        Vector2 screen;
        Rect safeArea;
        float bottom, top;
    } cases[] = {
        {"SafeArea", {540, 1200}, {20, 30, 500, 1110}, 60, 120},
        {"SafeArea", {1000, 1180}, {0, 0, 1000, 1130}, 0, 100},
        {"SafeArea", {1080, 2800}, {0, 0, 1080, 0}, 50, 50},
        {"SafeAreaAdjust", {1080, 2400}, {0, 60, 1080, 2220}, 0, 90},
        {"WeChatSafeArea", {1080, 2400}, {0, 0, 1080, 2399}, 0, 1},
        {"ScreenRatio", {1080, 2400}, {0, 60, 1080, 2220}, 0, 0},
        {"ScreenRatio", {1080, 3000}, {0, 0, 1080, 3000}, 62, 62},
        {"FullScreen", {1080, 3000}, {0, 60, 1080, 2220}, 0, 0},
    };
    for (const auto& c : cases) {
        // A fresh start for each case makes `FindFirst` return this case's adapter.
        Restart();
        show(int32_t(c.screen.x), int32_t(c.screen.y),
             R"({"name": "Area", "size": [9, 9], "components": {"UIAdapter": {"_mode": ")" + c.mode + "\"}}}");
        // The safe area changes after the scene has started and no step follows, so the mode is
        // applied by hand.
        Screen::SetSafeArea(c.safeArea);
        Scene::FindFirst<UIAdapter>()->ApplyByMode();
        EXPECT_EQ(rectOf("Area")->OffsetMin(), Vector2(0, c.bottom)) << c.mode << ' ' << c.screen.y;
        // An inset from the top is a negative offset: a margin of 120 reads as -120.
        EXPECT_EQ(rectOf("Area")->OffsetMax(), Vector2(0, -c.top)) << c.mode << ' ' << c.screen.y;
    }
}

TEST_F(AdapterTest, TheLayoutFollowsTheScreenButNotToASideOfZero)
{
    const Ref<SceneObject> root = show(1080, 2400, R"(
        {"name": "Area", "margins": [0, 0, 0, 0], "components": {"UIAdapter": {"_mode": "ScreenRatio"}}},
        {"name": "Bar", "anchor": [0.5, 1], "pivot": [0.5, 1], "size": [100, 1276], "children": [
            {"name": "Background", "size": [9, 9], "components": {"AdjustFullScreen": {}}}]},
        {"name": "Board", "size": [9, 9], "components": {"CenterAreaAdapter": {"_topElement": "Bar"}}},
        {"name": "Eye", "components": {"Camera": {}, "UISafeAreaAdapter": {"uiCamera": "."}}})");
    const Ref<Camera> camera = Scene::FindFirst<Camera>();
    EXPECT_EQ(camera->Viewport(), (Rect{0, 0, 1, 1}));
    resize(1080, 2800);
    // Margins of 50 above and below leave 2700 of 2800.
    EXPECT_EQ(rectOf("Area")->Size(), Vector2(1080, 2700));

    const auto expectTheWideLayout = [&] {
        EXPECT_EQ(UIRootCtrl::I()->GetCanvasScaler()->MatchWidthOrHeight(), 1);
        EXPECT_EQ(rectOf("Area")->OffsetMin(), Vector2());
        EXPECT_EQ(rectOf("Background")->Size(), Vector2(1242, 2714));
        // The bar is 1276 high and hangs from the top, so its centre is 638 below the edge. The
        // screen's centre is 1180 below it, so the background sits 1180 - 638 = 542 lower to be
        // centred on the screen.
        EXPECT_EQ(rectOf("Background")->AnchoredPosition(), Vector2(0, -542));
        EXPECT_FLOAT_EQ(Scene::FindFirst<CenterAreaAdapter>()->CurrentScale(), 0.8f);
        // Under the bar 2360 - 1276 = 1084 remain. Their middle is 1276 + 542 = 1818 below the top
        // edge, which is 638 below the screen's centre.
        EXPECT_EQ(rectOf("Board")->AnchoredPosition(), Vector2(0, -638));
        EXPECT_NEAR(camera->Viewport().width, 0.877f, 0.001f);
    };
    resize(1242, 2360);
    expectTheWideLayout();
    // A width of 0 must leave the last layout untouched, so the same expectations run again.
    resize(0, 2360);
    expectTheWideLayout();

    // The copy brings a second UIRootCtrl and must be gone after one step.
    const Ref<SceneObject> second = Instantiate(root);
    Step();
    EXPECT_FALSE(second);
}

TEST_F(AdapterTest, TheNotchStaysClearWhenAResizeChangesTheMatchedSide)
{
    show(540, 1200, R"({"name": "Shown", "margins": [0, 0, 0, 0], "components": {"UIAdapter": {}}},
                       {"name": "Hidden", "margins": [0, 0, 0, 0], "components": {"UIAdapter": {}}})");
    const Ref<SceneObject> hidden = Scene::Find("Hidden");
    hidden->SetActive(false);
    // Size and safe area change before the same step, which `resize` could not do.
    Screen::SetSize(2160, 1180);
    Screen::SetSafeArea({0, 0, 2160, 1130});
    Step();
    // No step follows, so the adapter must catch up on activation itself. The 50 pixels above the
    // safe area give 100 with the height matched; with the width still matched, 1080 units on 2160
    // pixels would give 25.
    hidden->SetActive(true);
    for (const char* name : {"Shown", "Hidden"})
        EXPECT_EQ(rectOf(name)->OffsetMax(), Vector2(0, -100)) << name;
}

} // namespace
} // namespace Veltra::AOT
