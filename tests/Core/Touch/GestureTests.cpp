#include "Core/Touch/TouchGraphic.h"
#include "Core/Touch/TouchListenerDraggable.h"
#include "Core/Touch/TouchSystem.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"
#include "Support/TestCanvas.h"

namespace Veltra::Core {
namespace {

struct List : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    bool IsDragging = false;
    float Scrolled = 0;

    void OnBeginDrag(const PointerEvent&) override { IsDragging = true; }
    void OnDrag(const PointerEvent& event) override { Scrolled += event.Delta.y; }
    void OnEndDrag(const PointerEvent&) override { IsDragging = false; }
};

class GestureTest : public EngineTest {
protected:
    TouchSystem::Callback Note(std::string word)
    {
        return [this, word](const Ref<SceneObject>&) { heard += (heard.empty() ? "" : " ") + word; };
    }

    void BindAll(const TouchListenerOpt& options = {})
    {
        for (const Enumerator& type : Enumerators<TouchListenerType>())
            touch.On(static_cast<TouchListenerType>(type.Value), button, Note(std::string(type.Name)), options);
    }

    std::string Heard() { return std::exchange(heard, {}); }

    TouchSystem& touch = TouchSystem::I();
    Ref<SceneObject> canvas = MakeCanvas();
    Ref<SceneObject> button = AddImage(canvas, {0, 0, 100, 100}, Color::White(), "Btn")->Owner();
    std::string heard;
};

TEST_F(GestureTest, TapsAndDoubleTaps)
{
    BindAll();
    const std::string tap = "TouchStart TouchEnd Click SingleTap";
    const struct {
        float pause;
        std::string gestures;
    } taps[] = {{0, tap}, {0.5f, tap}, {0.2f, "TouchStart DoubleTap TouchEnd"}, {0.1f, tap}};
    for (const auto& next : taps) {
        RunFor(next.pause);
        Pointer::Tap(button);
        EXPECT_EQ(Heard(), next.gestures) << next.pause;
    }
}

TEST_F(GestureTest, ALongPressRunsOnScaledTimeAndNeverClicks)
{
    BindAll();
    Time::SetScale(0.5f);
    Pointer::Press(button);
    RunFor(1.9f);
    EXPECT_EQ(Heard(), "TouchStart");
    RunFor(0.2f);
    Pointer::Release();
    Pointer::MoveTo({150, 150});
    EXPECT_EQ(Heard(), "LongPress TouchEnd TouchCancel");

    Pointer::Press(button);
    RunFor(2.1f);
    Pointer::MoveTo({150, 150});
    Pointer::MoveTo(button);
    Pointer::Release();
    EXPECT_EQ(Heard(), "TouchStart LongPress TouchCancel LongCancel TouchEnd");

    Pointer::Press(button);
    Pointer::MoveTo({150, 150});
    RunFor(2.1f);
    EXPECT_EQ(Heard(), "TouchStart TouchCancel");
}

TEST_F(GestureTest, ADragStartsBeyondItsDistanceAndEndsOnce)
{
    BindAll(TouchListenerOpt::Create().WithDraggable(true));
    Pointer::Press(button);
    Pointer::MoveTo({60, 50});
    EXPECT_EQ(Heard(), "TouchStart TouchMove");
    Pointer::MoveTo({60.5f, 50});
    Pointer::MoveTo({70, 50});
    RunFor(1.5f);
    Pointer::Release();
    EXPECT_EQ(Heard(), "TouchMove DragStart TouchMove TouchEnd DragEnd");
}

TEST_F(GestureTest, ADraggableButtonScrollsItsListAndDoesNotClick)
{
    const Ref<List> list = canvas->AddComponent<List>();
    touch.OnClick(button, Note("Click"), TouchListenerOpt::Create().WithDraggable(true).WithDragDistance(500));
    Pointer::Drag(button, {50, 90}, 2);
    EXPECT_EQ(list->Scrolled, 40);
    EXPECT_FALSE(list->IsDragging);
    EXPECT_EQ(Heard(), "");

    Pointer::Press(button);
    Pointer::MoveTo({50, 90});
    EXPECT_TRUE(list->IsDragging);
    button->SetActive(false);
    Pointer::Release();
    EXPECT_FALSE(list->IsDragging) << "the row was recycled in mid-drag";

    button->SetActive(true);
    RunFor(0.5f);
    Pointer::Tap(button);
    EXPECT_EQ(Heard(), "Click");
}

TEST_F(GestureTest, TheFirstBindingDecidesTheVariantAndTheLatestTheOptions)
{
    touch.OnClick(button, Note("first"), TouchListenerOpt::Create().WithLongPressTime(5))
        .OnDragStart(button, Note("drag"), TouchListenerOpt::Create().WithDraggable(true));
    TouchListenerOpt::Default().WithLongPressTime(2);
    touch.OnClick(button, Note("second")).OnLongPress(button, Note("long"));

    Pointer::Drag(button, {90, 90});
    EXPECT_EQ(Heard(), "second");
    RunFor(0.5f);
    Pointer::Press(button);
    RunFor(1.9f);
    EXPECT_EQ(Heard(), "");
    RunFor(0.2f);
    EXPECT_EQ(Heard(), "long");
}

TEST_F(GestureTest, ABareRectangleWithAnUnboundRecognizerIsHitAndUsesTheDefaults)
{
    const Ref<SceneObject> area = AddRect(canvas, {100, 100, 100, 100});
    const Ref<TouchListener> listener = area->AddComponent<TouchListener>();
    listener->OnClick.Add(Note("click"));
    touch.OnClick(button, Note("other"));
    Step();

    Pointer::Press(area);
    RunFor(0.5f);
    Pointer::Release();
    EXPECT_EQ(Heard(), "click");
    EXPECT_FALSE(button->GetComponent<TouchGraphic>());
}

TEST_F(GestureTest, UnbindingLeavesTheRecognizerAndItsOwnSubscribers)
{
    const TouchSystem::Callback click = Note("click");
    touch.OnClick(button, click).OnSingleTap(button, Note("tap")).OnClick(button, nullptr).OnClick(nullptr, click);
    EXPECT_EQ(Logged("[TouchSystem] Callback is null for Btn", LogLevel::Warning), 1);
    EXPECT_EQ(touch.GetActionByTarget(button, TouchListenerType::Click), click);
    button->GetComponent<TouchListener>()->OnClick.Add(Note("direct"));

    touch.Off(button, TouchListenerType::Click);
    Pointer::Tap(button);
    EXPECT_EQ(Heard(), "direct tap");
    EXPECT_FALSE(touch.GetActionByTarget(button, TouchListenerType::Click));
    touch.Off(button, TouchListenerType::SingleTap);
    EXPECT_EQ(touch.TargetCount(), 0u);

    touch.OnClick(button, click).ClearAll();
    touch.OnClick(button, Note("anew"));
    RunFor(0.5f);
    Pointer::Tap(button);
    EXPECT_EQ(Heard(), "anew");
}

TEST_F(GestureTest, BindingsEndWithTheirObjectsAlsoFromInsideACallback)
{
    const Ref<SceneObject> hidden = AddRect(canvas, {});
    hidden->SetActive(false);
    touch.OnClick(hidden, Note("hidden"));
    touch.On(TouchListenerType::TouchStart, button, [&](const Ref<SceneObject>& target) {
        target->DestroyNow();
        hidden->Destroy();
    });

    Pointer::Tap(button);
    EXPECT_EQ(touch.TargetCount(), 0u);
    EXPECT_EQ(Logged("", LogLevel::Error), 0);
}

} // namespace
} // namespace Veltra::Core
