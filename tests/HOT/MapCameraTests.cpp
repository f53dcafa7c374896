/*
 * Drives an RTS camera with simulated drags, pinches and wheel turns, and checks where its
 * position and zoom end up. The fixture builds canvas, camera and controller; the tests feed input
 * or call the controller, let frames run until easing and gliding settle, and read the result. The
 * wheel tests go through system events, because there a turn must first become a two-finger pinch
 * in the input layer.
 */
#include "Engine/Base/Format.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Ui/Button.h"
#include "HOT/Camera/RTSCameraController.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"
#include "Support/SystemEvents.h"
#include "Support/TestCanvas.h"

namespace Veltra::HOT {
namespace {

/// A screen of 400 by 200 at zoom 5, so that 20 pixels are one unit. The camera is attached after the start.
struct MapCamera : EngineTest {
    MapCamera()
    {
        // This step lets the controller start without a camera, which logs the missing camera
        // once; the first test counts that message.
        Step();
        camera->SetOrthographicSize(5);
        controller->SetCamera(camera);
    }

    Vector3 position() const { return camera->GetTransform()->Position(); }

    const Ref<SceneObject> canvas = MakeCanvas(400, 200);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const Ref<RTSCameraController> controller = SceneObject::Create("Map")->AddComponent<RTSCameraController>();
};

TEST_F(MapCamera, ASlowDragStopsAndAQuickOneGlidesToTheEdge)
{
    EXPECT_EQ(Logged("缺少 MainCamera"), 1);
    // The view is 20 units wide, so on a map 40 wide its centre can go 20 - 10 = 10 units from the
    // middle.
    controller->SetMapLimits({40, 20});
    Pointer::Drag({300, 100}, {260, 100}, 20);
    RunFor(1);
    EXPECT_NEAR(position().x, 2 * 1.043f, 0.01f);

    Pointer::Drag({300, 100}, {200, 100}, 4);
    RunFor(1);
    // The drag covers 5 units, which alone would end near 7.3; the glide covers the rest and the
    // limit stops it at exactly 10.
    EXPECT_EQ(position().x, 10);

    Time::SetScale(0);
    Pointer::Drag({200, 100}, {220, 100});
    Time::SetScale(1);
    RunFor(1);
    EXPECT_NEAR(position().x, 10 - 1.043f, 0.01f);
}

TEST_F(MapCamera, APinchZoomsAsFarAsTheMapAllows)
{
    Pointer::Press({100, 100}, 1);
    Pointer::Press({300, 100}, 2);
    // The fingers go from 200 to 100 pixels apart, which doubles the zoom from 5 to 10.
    Pointer::MoveTo({200, 100}, 2);
    RunFor(0.5f);
    EXPECT_NEAR(controller->GetCurrentZoom(), 10, 0.01f);

    controller->SetMapLimits({40, 20});
    // Ten pixels apart would ask for far more, so the zoom stops just under 10, half the map's
    // height.
    Pointer::MoveTo({110, 100}, 2);
    RunFor(0.5f);
    EXPECT_NEAR(controller->GetCurrentZoom(), 9.9f, 0.01f);
}

TEST_F(MapCamera, UiKeepsItsTouchesUnlessItIsMarked)
{
    AddImage(canvas, {0, 0, 400, 200});
    Step();
    Pointer::Drag({300, 100}, {260, 100}, 20);
    EXPECT_EQ(controller->GetTargetPosition().x, 0);
    // The mark sits on the parent of the image that the pointer hits, and that is enough.
    canvas->AddComponent<AllowCameraDrag>();
    Pointer::Drag({300, 100}, {260, 100}, 20);
    EXPECT_GT(controller->GetTargetPosition().x, 2);
}

TEST_F(MapCamera, FocusEasesAndWarpJumps)
{
    // A width of 28 on a screen twice as wide as high needs a zoom of 28 / 2 / 2 = 7; the height
    // of 4 would need only 2.
    controller->FocusOn({8, 0, 3}, controller->CalculateZoomForBounds({0, 0, 28, 4}, 1));
    RunFor(0.2f);
    EXPECT_NEAR(position().x, 3.6f, 0.2f);
    RunFor(3);
    EXPECT_EQ(position(), Vector3(8, 0, 0));
    EXPECT_NEAR(controller->GetCurrentZoom(), 7, 0.01f);

    // A zoom of 100 is capped at 14, and the z of the target is dropped as in FocusOn.
    controller->WarpTo({-3, 2, 9}, 100);
    EXPECT_EQ(position(), Vector3(-3, 2, 0));
    EXPECT_EQ(controller->GetCurrentZoom(), 14);

    const auto second = SceneObject::Create("Second")->AddComponent<RTSCameraController>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(RTSCameraController::I(), controller);
}

struct ScrollArea : Component, IScrollHandler {
    void OnScroll(const PointerEvent& event) override { Log::Info(Format("scrolled by {0}", event.ScrollDelta.y)); }
};

TEST_F(MapCamera, TheWheelPinchesAroundTheMouseAndClicksNothing)
{
    const SystemEvents system;
    const Ref<SceneObject> view = AddImage(canvas, {0, 0, 400, 200}, Color::White(), "View")->Owner();
    view->AddComponent<AllowCameraDrag>();
    // The button lies under the mouse, so the simulated fingers land on it and would click it if
    // they counted as a tap.
    AddImage(view, {150, 50, 100, 100})->Owner()->AddComponent<Button>()->OnClick.Add([] { Log::Info("clicked"); });
    const Vector2 mouse(200, 100);
    const auto underMouse = [&] { return Vector2(camera->ScreenToWorldPoint(Vector3(mouse + 0.5f, 0))); };
    const Vector2 pointBefore = underMouse();

    system.TurnWheel(mouse, -2);
    Step();
    const std::span<const Touch> fingers = Input::Touches();
    ASSERT_EQ(fingers.size(), 2);
    EXPECT_EQ((fingers[0].Position + fingers[1].Position) / 2.0f, mouse + 0.5f);
    RunFor(0.5f);
    EXPECT_NEAR(controller->GetCurrentZoom(), 5 * 1.15f * 1.15f, 0.01f);
    EXPECT_TRUE(Input::Touches().empty());

    // Two half turns before the next frame add up to one notch back, from 5 * 1.15 * 1.15 to 5 *
    // 1.15.
    system.TurnWheel(mouse, 0.5f);
    system.TurnWheel(mouse, 0.5f);
    RunFor(0.5f);
    EXPECT_NEAR(controller->GetCurrentZoom(), 5 * 1.15f, 0.01f);
    EXPECT_NEAR(glm::distance(underMouse(), pointBefore), 0, 0.01f);
    EXPECT_EQ(Logged("clicked"), 0);
}

TEST_F(MapCamera, AWheelThatTurnsInEveryFrameKeepsOnePinchAndHoldsUpNoInput)
{
    const SystemEvents system;
    AddRect(canvas, {0, 0, 400, 200}, "View")->AddComponent<AllowCameraDrag>();
    // A smooth wheel, such as a touchpad's, reports a little in every frame.
    for (int frame = 0; frame < 14; ++frame) {
        system.TurnWheel({200, 100}, -0.5f);
        Step();
        ASSERT_EQ(Input::Touches().size(), 2) << frame;
    }
    Step();
    Step();
    EXPECT_TRUE(Input::Touches().empty());
    RunFor(0.5f);
    // Fourteen half turns are 7 notches, which gives about 13.3 and stays below the cap of 14.
    EXPECT_NEAR(controller->GetCurrentZoom(), 5 * std::pow(1.15f, 7.0f), 0.01f);
}

TEST_F(MapCamera, TheWheelStaysAWheelOverAListWhileAPointerIsDownOrWithOneFingerOnly)
{
    const SystemEvents system;
    AddRect(canvas, {0, 0, 400, 200}, "View")->AddComponent<AllowCameraDrag>();
    AddImage(canvas, {0, 0, 100, 200}, Color::White(), "List")->Owner()->AddComponent<ScrollArea>();
    // The last field is how often the list must hear the wheel. In none of the cases may a pinch
    // begin, so the zoom stays 5.
    const struct {
        const char* name;
        Vector2 mouse;
        bool isMultiTouch;
        bool isHeld;
        int scrolls;
    } cases[] = {
        {"list", {50, 100}, true, false, 1},
        {"held", {200, 100}, true, true, 0},
        {"one finger", {200, 100}, false, false, 0},
    };
    for (const auto& c : cases) {
        Input::SetMultiTouchEnabled(c.isMultiTouch);
        if (c.isHeld)
            Pointer::Press(c.mouse);
        system.TurnWheel(c.mouse, -1);
        Step();
        EXPECT_EQ(Input::Touches().size(), c.isHeld ? 1 : 0) << c.name;
        RunFor(0.5f);
        if (c.isHeld)
            Pointer::Release();
        EXPECT_EQ(TakeLogged("scrolled by -1"), c.scrolls) << c.name;
        EXPECT_EQ(controller->GetCurrentZoom(), 5) << c.name;
    }
}

} // namespace
} // namespace Veltra::HOT
