/*
 * Follows pointer input from the posted event to the handlers of scene objects: which object is
 * hit, which ancestor takes the event, and in what order press, drag, drop and click are reported.
 * Test components send each event to the fixture, which keeps it as text such as "a down" in one
 * shared list. Heard() returns that list and empties it, so each check covers only what came since
 * the one before. The last tests look below the handlers, at raycasts and at the touches that
 * Input exposes.
 */
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Raycaster.h"
#include "Engine/Ui/RectClip.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"
#include "Support/TestCanvas.h"

#include <gmock/gmock.h>

namespace Veltra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Report is set by the fixture's Add before any pointer input; the components derived from this
// one pass all their events through it.
struct Reporter : IPointerExitHandler {
    Action<std::string, const PointerEvent&> Report;
    void OnPointerExit(const PointerEvent& event) override { Report("exit", event); }
};

// Handles neither drags nor scrolling, so those climb past it to an ancestor that does.
struct Pressable : Component, Reporter, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IDropHandler {
    void OnPointerDown(const PointerEvent& event) override { Report("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Report("up", event); }
    void OnPointerClick(const PointerEvent& event) override { Report("click", event); }
    void OnDrop(const PointerEvent& event) override { Report("drop of " + event.DraggedObject->Name(), event); }
};

// Takes drops as well, as it inherits that from Pressable.
struct Draggable : Pressable, IPrepareDragHandler, IBeginDragHandler, IDragHandler, IEndDragHandler, IScrollHandler {
    void OnPrepareDrag(const PointerEvent& event) override { Report("prepare", event); }
    void OnBeginDrag(const PointerEvent& event) override { Report("begin", event); }
    void OnDrag(const PointerEvent& event) override { Report("drag", event); }
    void OnEndDrag(const PointerEvent& event) override { Report("end", event); }
    void OnScroll(const PointerEvent& event) override { Report("scroll", event); }
};

class EventSystemTest : public EngineTest {
protected:
    template <class Handler>
    Ref<SceneObject> Add(const std::string& name, const Rect& area, const Ref<SceneObject>& parent = nullptr)
    {
        const Ref<SceneObject> object = AddImage(parent ? parent : canvas, area, Color::White(), name)->Owner();
        // The event is recorded before onEvent runs, so a stage is still heard when onEvent throws
        // or destroys the object.
        object->AddComponent<Handler>()->Report = [this, name](const std::string& what, const PointerEvent& event) {
            heard.push_back(name + " " + what);
            last = event;
            onEvent.CallIfSet(heard.back());
        };
        return object;
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    // Brings the canvases up to date first, so that changes made just before count without a frame
    // being run. An empty name means that nothing was hit.
    static std::string TopmostName(float x, float y)
    {
        Canvas::UpdateAll();
        const Ref<SceneObject> target = Raycaster::TopmostAt({x, y}).Target;
        return target ? target->Name() : "";
    }

    Ref<SceneObject> canvas = MakeCanvas();
    std::vector<std::string> heard;
    PointerEvent last;
    // Optional hook of a test, called with the text just recorded.
    Action<const std::string&> onEvent;
};

TEST_F(EventSystemTest, ATapClimbsToTheNearestHandlerAndClicksOnlyWhereItBegan)
{
    const auto a = Add<Pressable>("a", {0, 0, 100, 100});
    const auto icon = AddImage(a, {10, 10, 20, 20});
    const auto b = Add<Pressable>("b", {100, 0, 100, 100});

    // Moves from (20, 20) to (80, 80), off the icon but still on a. The icon has no handler, so a
    // is the target at both ends and the click counts.
    Pointer::Drag(icon, {80, 80});
    EXPECT_THAT(Heard(), ElementsAre("a down", "a up", "a click"));

    // The release is over b, so a gets no click. Nothing here can be dragged, so b hears of no
    // drop either.
    Pointer::Drag(a, b);
    EXPECT_THAT(Heard(), ElementsAre("a down", "a exit", "a up"));

    // With a pointer id the press is a touch: lifting the finger also leaves the object, hence the
    // exit that the first tap did not have.
    Pointer::Press(a, 0);
    Pointer::Release(0);
    EXPECT_THAT(Heard(), ElementsAre("a down", "a up", "a click", "a exit"));
}

TEST_F(EventSystemTest, ADragBeginsAtTheThresholdAndDropsBeforeItEnds)
{
    const auto piece = Add<Draggable>("piece", {0, 0, 100, 100});
    const auto slot = Add<Pressable>("slot", {100, 0, 100, 100});

    Pointer::Press(piece);
    // The press was at (50, 50), so this is 9.5 away and still below the threshold of 10.
    Pointer::MoveTo({59.5f, 50});
    EXPECT_THAT(Heard(), ElementsAre("piece down", "piece prepare"));

    // Exactly 10 away, which is enough. The three idle steps that follow must not report further
    // drags.
    Pointer::MoveTo({60, 50});
    Step(3);
    Pointer::MoveTo(slot);
    // The last event is the drag to the slot's centre: 150 - 60 = 90 since the previous move,
    // while the press position stays where it was.
    EXPECT_EQ(last.Delta, Vector2(90, 0));
    EXPECT_EQ(last.PressPosition, Vector2(50, 50));
    Pointer::Release();
    // The exit comes before the drag of the same move, and the drop before the end, so the drag's
    // end can build on what the drop did. No click follows, as the release was not over the piece.
    EXPECT_THAT(Heard(), ElementsAre("piece begin", "piece drag", "piece exit", "piece drag", "piece up",
                                     "slot drop of piece", "piece end"));
}

TEST_F(EventSystemTest, AListTakesTheDragAndTheWheelFromItsButton)
{
    const auto list = Add<Draggable>("list", {0, 0, 200, 200});
    const auto button = Add<Pressable>("button", {0, 0, 100, 100}, list);

    // The button cannot be dragged, so its ancestor prepares the drag. Once that begins, the
    // button is released without a click, yet as the object under the pointer it receives the drop
    // ahead of the list.
    Pointer::Drag(button, {50, 80}, 1);
    Pointer::Scroll(button, {0, -2});
    EXPECT_THAT(Heard(), ElementsAre("button down", "list prepare", "button up", "list begin", "list drag",
                                     "button drop of list", "list end", "list scroll"));
    EXPECT_EQ(last.ScrollDelta, Vector2(0, -2));
}

TEST_F(EventSystemTest, ACancelledOrCoveredPressClicksNothing)
{
    const auto piece = Add<Draggable>("piece", {0, 0, 100, 100});
    Pointer::Press(piece);
    Pointer::MoveTo({70, 50});
    Heard();
    // Ends the running drag without a drop or a click; the later release adds neither.
    Input::CancelPresses();
    Step();
    Pointer::Release();
    EXPECT_THAT(Heard(), ElementsAre("piece up", "piece end", "piece exit"));

    Pointer::Press(piece);
    // The cover is a sibling without handlers, so nothing climbs from it to the piece: the pointer
    // leaves, and the release brings an up but no click.
    AddImage(canvas, {0, 0, 200, 200});
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("piece down", "piece prepare", "piece exit"));
    Pointer::Release();
    EXPECT_THAT(Heard(), ElementsAre("piece up"));
}

TEST_F(EventSystemTest, AHandlerMayThrowOrDestroyItsObjectAtAnyStage)
{
    // One gesture passes through all these stages: it goes from (50, 50) to (80, 50) within the
    // piece, and a press dragged by the pressed object itself still ends in a click when released
    // over it.
    for (const std::string stage : {"down", "prepare", "begin", "drag", "up", "click"}) {
        const auto piece = Add<Draggable>("piece", {0, 0, 100, 100});
        // Refers to the stage and the piece of this pass, so each pass has to assign a new one
        // before it moves the pointer.
        onEvent = [&](const std::string& what) {
            if (what == "piece " + stage) {
                piece->DestroyNow();
                throw Error("broken handler");
            }
        };
        Pointer::Drag(piece, {80, 50});
        // The failing stage must be the last one heard: a destroyed object gets no more events,
        // and the exception is logged once instead of leaving the event system.
        EXPECT_EQ(Heard().back(), "piece " + stage);
        EXPECT_EQ(TakeLogged("broken handler"), 1) << stage;
    }
}

TEST_F(EventSystemTest, RaycastsRespectOrderPaddingClipsGroupsAndRaycasters)
{
    const auto lifted = Add<Pressable>("lifted", {0, 0, 50, 50});
    const auto floor = Add<Pressable>("floor", {0, 0, 200, 200});
    // Among siblings the later one lies on top, so floor covers lifted until that has a canvas of
    // its own.
    EXPECT_EQ(TopmostName(10, 10), "floor");

    const Ref<Canvas> own = lifted->AddComponent<Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingOrder(1);
    EXPECT_EQ(TopmostName(10, 10), "floor") << "a nested canvas needs a raycaster of its own";
    const Ref<Raycaster> raycaster = lifted->AddComponent<Raycaster>();
    EXPECT_EQ(TopmostName(10, 10), "lifted");

    std::vector<RaycastHit> hits;
    Raycaster::AllAt({10, 10}, hits);
    // Hits are listed from the top down.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_TRUE(hits[0].Target == lifted && hits[1].Target == floor);

    // Positive padding shrinks the area: 15 off each side leaves 15 to 35, which excludes (10, 10)
    // and includes (20, 20).
    lifted->GetComponent<Image>()->SetRaycastPadding(Vector4(15));
    EXPECT_EQ(TopmostName(10, 10), "floor");
    EXPECT_EQ(TopmostName(20, 20), "lifted");
    raycaster->SetEnabled(false);
    EXPECT_EQ(TopmostName(20, 20), "floor");

    const auto window = AddRect(canvas, {100, 100, 50, 50});
    window->AddComponent<RectClip>();
    // Relative to the window, so the row spans 100 to 200 on the canvas while the clip ends at
    // 150. The point (170, 170) is therefore in the row but cut off.
    Add<Pressable>("row", {0, 0, 100, 100}, window);
    EXPECT_EQ(TopmostName(120, 120), "row");
    EXPECT_EQ(TopmostName(170, 170), "floor");
    window->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(TopmostName(120, 120), "floor");
}

TEST_F(EventSystemTest, EventsOnACameraCanvasCarryItsCamera)
{
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    canvas->GetComponent<Canvas>()->SetMode(CanvasMode::Camera);
    canvas->GetComponent<Canvas>()->SetWorldCamera(camera);
    const auto button = Add<Pressable>("button", {100, 100, 100, 100});

    Pointer::Tap({160, 130});
    ASSERT_EQ(Heard().back(), "button click");
    // ToLocal counts from the pivot. Adding the pivot times the size of 100 counts from the corner
    // instead: (160, 130) less (100, 100) is (60, 30).
    const Vector2 local = ScreenSpace::ToLocal(*button->GetTransform(), last.Position, last.PressCamera.Get());
    EXPECT_LT(glm::distance(local + button->GetTransform()->Pivot() * 100.0f, Vector2(60, 30)), 0.01f);
}

TEST_F(EventSystemTest, EveryPhaseOfATouchIsSeenHoweverBriefItWas)
{
    // All three are posted before a single frame runs. Each frame may take only one change of
    // phase, so the rest must wait for the frames after it.
    for (const PointerAction action : {PointerAction::Press, PointerAction::Release, PointerAction::Press})
        Input::Post(PointerInput{action, {10, 10}, 3});
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        phases.push_back(Input::Touches()[0].Phase);
    }
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Stationary));

    // Moves within one frame are merged: from (10, 10) by way of (12, 10) to (15, 11) makes a
    // delta of (5, 1).
    Input::Post(PointerInput{PointerAction::Move, {12, 10}, 3});
    Pointer::MoveTo({15, 11}, 3);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].Delta, Vector2(5, 1));
}

TEST_F(EventSystemTest, WithoutMultiTouchASecondFingerIsIgnoredToItsEnd)
{
    const auto a = Add<Pressable>("a", {0, 0, 100, 100});
    const auto b = Add<Pressable>("b", {100, 0, 100, 100});
    Pointer::Press(a, 0);
    Pointer::Press(b, 1);
    EXPECT_EQ(Input::Touches().size(), 2u);
    // The position stays that of the first finger, at the centre of a, although the second came
    // later.
    EXPECT_EQ(Input::PointerPosition(), Vector2(50, 50));
    Pointer::Release(1);
    EXPECT_THAT(Heard(), ElementsAre("a down", "b down", "b up", "b click", "b exit"));

    // Switched off while finger 0 is still down, so that one keeps its press and gets its click.
    Input::SetMultiTouchEnabled(false);
    Pointer::Press(b, 1);
    Pointer::Release(0);
    EXPECT_THAT(Heard(), ElementsAre("a up", "a click", "a exit"));
    // The first finger has gone by now, but the second was refused when it went down and stays
    // ignored until it is lifted.
    Pointer::MoveTo(b, 1);
    Pointer::Release(1);
    EXPECT_THAT(Heard(), IsEmpty());
}

} // namespace
} // namespace Veltra
