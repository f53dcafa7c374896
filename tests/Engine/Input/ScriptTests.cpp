/*
 * Runs small scripts through ScriptPlayer against a test canvas: taps, drags, waits, pauses and
 * waiting for log lines. Start() parses the text and begins to play it; the tests then run frames
 * and look at the task's result, which is true when the script finished and false when a step
 * timed out. Buttons and pieces write to the log what happened to them, so the log serves both the
 * checks and the scripts' own wait-log steps.
 */
#include "Engine/Base/Format.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/ScriptPlayer.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Ui/Button.h"
#include "Support/EngineTest.h"
#include "Support/TestCanvas.h"

#include <gmock/gmock.h>

namespace Veltra {
namespace {

// The empty OnDrag is needed: it makes the object one that can be dragged, without which no drop
// would follow.
struct Piece : Component, IDragHandler, IDropHandler {
    void OnDrag(const PointerEvent&) override {}
    void OnDrop(const PointerEvent& event) override { Log::Info(event.DraggedObject->Name() + " onto " + Name()); }
};

class ScriptTest : public EngineTest {
protected:
    // Replaces the former player, so a test may call it again once the earlier script has ended.
    // The callback is what the leave-ad step calls.
    void Start(std::string_view text)
    {
        outcome = player.emplace(Script::Parse(text), [] { Log::Info("left the ad"); }).Play();
    }

    void AddButton(const Ref<SceneObject>& parent, const std::string& name, const Rect& area)
    {
        const Ref<SceneObject> object = AddImage(parent, area, Color::White(), name)->Owner();
        // Logs the whole path, since tests use the same name under different parents.
        object->AddComponent<Button>()->OnClick.Add([object] { Log::Info("clicked " + object->Path()); });
    }

    Ref<SceneObject> canvas = MakeCanvas();
    std::optional<ScriptPlayer> player;
    std::optional<Task<bool>> outcome;
};

TEST_F(ScriptTest, ABadLineIsNamed)
{
    for (const std::string line : {"jump", "wait", "wait -1", "wait nan", "wait 1 2", "tap", "drag A", "drag A B C",
                                   "pause now", "wait-log", "screenshot"}) {
        EXPECT_THAT([&] { Script::Parse("# comment\r\n\r\n" + line); },
                    testing::ThrowsMessage<FormatError>(testing::StartsWith("line 3: ")))
            << line;
    }
}

TEST_F(ScriptTest, ATapWaitsUntilOneOfThatNameCanBeHit)
{
    // Contains the wanted name but is not equal to it, so it must not be tapped although it is
    // free.
    AddButton(canvas, "NotBtnSure", {100, 100, 50, 50});
    AddButton(AddRect(canvas, {0, 0, 100, 100}, "Below"), "BtnSure", {0, 0, 50, 50});
    // Lies over the first BtnSure. The script keeps waiting as long as the only match is covered.
    AddImage(canvas, {0, 0, 100, 100});
    Start("tap BtnSure");
    RunFor(5);
    EXPECT_EQ(Logged("clicked"), 0);

    // Added last and so on top of the cover. The tap has to choose this one and not the first of
    // that name.
    AddButton(AddRect(canvas, {0, 0, 100, 100}, "Above"), "BtnSure", {50, 50, 50, 50});
    Step(5);
    EXPECT_EQ(Logged("clicked"), 1);
    EXPECT_EQ(Logged("Above/BtnSure"), 1);
    EXPECT_TRUE(outcome->Result());
}

TEST_F(ScriptTest, ATapLetsAMovingButtonSettleButNotForEver)
{
    const Ref<SceneObject> popup = AddRect(canvas, {0, 0, 100, 100}, "Popup");
    AddButton(popup, "Leaping", {0, 0, 20, 20});
    AddButton(popup, "Bobbing", {0, 30, 50, 50});
    const Vector2 rest = popup->GetTransform()->AnchoredPosition();
    // Offsets repeat as 0, 1 and 2 times the distance, so the popup moves in each frame and is
    // back at rest when the last frame is a multiple of 3.
    const auto sway = [&](float distance, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            popup->GetTransform()->SetAnchoredPosition(rest + Vector2(distance * float(frame % 3), 0));
            Step();
        }
    };
    Start("tap Leaping\nwait 0.2\ntap Bobbing");
    // In steps of 30 a button 20 wide leaves its former place entirely. The 19th frame, with index
    // 18, ends at rest, and the still frames after it let the tap succeed.
    sway(30, 19);
    Step(4);
    EXPECT_EQ(Logged("Popup/Leaping"), 1);
    // This popup does not come to rest, but it sways by 2 at most on a button 50 wide, so the tap
    // must go ahead in the end.
    sway(1, 90);
    EXPECT_EQ(Logged("Popup/Bobbing"), 1);
}

TEST_F(ScriptTest, ADragDropsAndAWaitRunsThroughAPause)
{
    AddImage(canvas, {0, 0, 50, 50}, Color::White(), "A")->Owner()->AddComponent<Piece>();
    AddImage(canvas, {100, 0, 50, 50}, Color::White(), "B")->Owner()->AddComponent<Piece>();
    // The drop is logged before wait-log begins, and is still found.
    Start("drag A B\nwait-log A onto B\npause\nwait 1\nresume\nleave-ad\nwait-log left the ad");
    RunFor(1);
    // The wait of 1 s starts only after the drag, so it is not over yet. It has to go on during
    // the pause, or resume would not be reached.
    EXPECT_TRUE(Application::IsPaused());
    RunFor(0.5f);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_TRUE(outcome->Result());
}

TEST_F(ScriptTest, WaitLogSeesEachLineOnceAndFailsAfterTwentySeconds)
{
    Start("wait-log second\nwait-log ready\nwait-log ready\npause");
    Log::Info("ready");
    // One message, but two lines for the script. The wait for "second" passes over the earlier
    // "ready", the next wait takes "ready again", and the third finds nothing left.
    Log::Info("the second line\nready again");
    RunFor(19.9f);
    EXPECT_FALSE(outcome->IsDone());

    RunFor(0.3f);
    EXPECT_FALSE(outcome->Result());
    EXPECT_EQ(Logged("[Script] line 3: no line holding \"ready\" was logged within 20 s", LogLevel::Error), 1);
    // The script stops at the failed step, so its pause is not carried out.
    EXPECT_FALSE(Application::IsPaused());
}

TEST_F(ScriptTest, AnObjectOutOfReachIsNamedWithWhatCouldBeReached)
{
    const Ref<SceneObject> grid = AddRect(canvas, {0, 0, 200, 200}, "Grid");
    for (int cell = 0; cell < 24; ++cell)
        AddImage(grid, {float(cell % 6) * 30, float(cell / 6) * 30, 20, 20}, Color::White(), Format("Cell{0}", cell));
    // A second Cell0, within reach. The first is hidden by Cover, so the name appears behind the
    // other cells in the list of what is reachable.
    AddImage(grid, {180, 180, 20, 20}, Color::White(), "Cell0");
    AddImage(canvas, {0, 0, 20, 20}, Color::White(), "Cover");
    AddImage(canvas, {190, 0, 10, 10}, Color::White(), "Corner");

    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"tap Missing",
         "line 1: \"Missing\" could not be reached within 20 s; reachable are Canvas, Grid, Cell1, Cell2, "
         "Cell3, Cell4, Cell5, Cell6, Cell7, Cell8, Cell9, Cell10, Cell11, Cell12, Cell13, Cell14, "
         "Cell15, Cell16, Cell17, Cell18 and 8 more\n"},
        {"drag Corner Missing", "line 1: \"Missing\" could not be reached within 20 s; reachable are"},
        {"drag Gone Missing", "line 1: \"Gone\" and \"Missing\" could not be reached within 20 s"},
    };
    for (const auto& c : cases) {
        Start(c.script);
        RunFor(20.1f);
        EXPECT_FALSE(outcome->Result()) << c.script;
        EXPECT_THAT(LogText(), testing::HasSubstr(c.message)) << c.script;
        // The message is searched for in the whole log, so that of an earlier case must not be
        // left in it.
        ClearLog();
    }
}

} // namespace
} // namespace Veltra
