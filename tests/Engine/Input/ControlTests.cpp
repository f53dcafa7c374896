/*
 * Drives a Button and a Toggle with simulated taps and checks their look, their callbacks and what
 * blocks them. Both tests put the control on the image made by the fixture, so the pointer hits
 * that image and the event reaches the control beside it.
 */
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Toggle.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"
#include "Support/TestCanvas.h"

namespace Veltra {
namespace {

class ControlTest : public EngineTest {
protected:
    Ref<SceneObject> canvas = MakeCanvas();
    // Declared after canvas, which its initializer needs.
    Ref<Image> face = AddImage(canvas, {0, 0, 100, 100});
};

TEST_F(ControlTest, AButtonDarkensWhilePressedAndClicksOnlyWhenAllowedTo)
{
    const Ref<Button> button = face->Owner()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick.Add([&] { ++clicks; });

    Pointer::Press(button);
    EXPECT_LT(face->Tint().r, 0.9f);
    Pointer::Release();
    EXPECT_EQ(face->Tint(), Color::White());
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Pointer::Tap(button);
    // Only the fade is checked here; the click count at the end covers this tap too.
    EXPECT_EQ(face->Tint().a, 0.5f);

    button->SetInteractable(true);
    // The button itself is interactable again, so a missing click can only be due to the group
    // above it.
    canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
    Pointer::Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, AToggleReportsEachChangeOnceAndShowsItsMark)
{
    const Ref<Toggle> toggle = face->Owner()->AddComponent<Toggle>();
    const Ref<Image> mark = AddImage(face->Owner(), {25, 25, 50, 50});
    toggle->SetCheckMark(mark);
    std::vector<bool> changes;
    toggle->OnValueChanged.Add([&](bool isOn) { changes.push_back(isOn); });
    EXPECT_FALSE(mark->IsEnabled());

    Pointer::Tap(toggle);
    EXPECT_TRUE(mark->IsEnabled());
    // The toggle is on already, so this must not be reported.
    toggle->SetIsOn(true);
    // The mark has no handler of its own; the tap climbs to the toggle that holds it and switches
    // it off.
    Pointer::Tap(mark);
    EXPECT_EQ(changes, (std::vector{true, false}));
}

} // namespace
} // namespace Veltra
