#include "Engine/Content/Resources.h"
#include "Engine/Host/Application.h"
#include "Engine/Input/Clipboard.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/InputField.h"
#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"
#include "Support/Screenshot.h"

#include <gmock/gmock.h>

namespace Veltra {
namespace {

using testing::ElementsAre;

/// One screen with every kind of graphic and control. Its orange button lies over the green one, on a canvas that comes
/// earlier in the hierarchy but sorts higher.
class TestScreenTest : public EngineTest {
protected:
    void Show()
    {
        Resources::AddFolder(FixturePath("TestScreen"));
        screen = Resources::Load<Template>("TestScreen")->Instantiate();
        for (const Ref<Button>& button : screen->GetComponentsInChildren<Button>())
            button->OnClick.Add([this, button] { clicked.push_back(button->Name()); });
        Step();
    }

    /// Where the two buttons overlap.
    Vector2 Overlap() const { return Pointer::Spot(screen->Find("Panel/BtnBelow")).Point + Vector2(50, 15); }

    void ExpectTheOrangeButtonOnTop()
    {
        const Color32 pixel = Screenshot().At(static_cast<int32_t>(Overlap().x), static_cast<int32_t>(Overlap().y));
        EXPECT_GT(pixel.r, pixel.g + 40);
    }

    Ref<SceneObject> screen;
    std::vector<std::string> clicked;
};

TEST_F(TestScreenTest, HeadlessATapLandsOnWhatIsDrawnOnTop)
{
    Show();
    ExpectTheOrangeButtonOnTop();
    Pointer::Tap(Overlap());
    EXPECT_THAT(clicked, ElementsAre("BtnAbove"));
}

class RealWindowTest : public TestScreenTest {
protected:
    RealWindowTest()
    {
        _server.WaitForOutput("\n");
        setenv("DISPLAY", (":" + std::to_string(std::stoi(_server.Output()))).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        // Else libdbus starts a session bus for this display, and leaks a buffer in doing so.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        Display::OpenWindow("Test screen");
        Show();
    }

    ~RealWindowTest() override
    {
        // The window goes before its server.
        Application::Shutdown();
        unsetenv("DISPLAY");
    }

    /// Runs xdotool's commands, in which "%1" is the window.
    static void Drive(std::vector<std::string> commands)
    {
        commands.insert(commands.begin(), {"xdotool", "search", "--sync", "--name", "Test screen"});
        ChildProcess tool(commands);
        ASSERT_EQ(tool.WaitForExit(), 0) << tool.Output();
    }

    static void Click(Vector2 point, const std::string& how = "click")
    {
        Drive({"mousemove", "--window", "%1", std::to_string(static_cast<int>(point.x)),
               std::to_string(Screen::Height() - static_cast<int>(point.y)), how, "1"});
    }

private:
    // It picks a free display and writes its number, which is all that its standard output gets.
    ChildProcess _server{
        {"sh", "-c", "exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 1280x1024x24 2>/dev/null"}};
};

TEST_F(RealWindowTest, TheMouseTheKeyboardAndResizingReachTheScreen)
{
    ExpectTheOrangeButtonOnTop();
    Drive({"windowfocus", "--sync", "%1"});
    Click(Overlap());
    StepUntil([&] { return !clicked.empty(); });

    Drive({"windowsize", "%1", "500", "900"});
    StepUntil([] { return Screen::Size() == Vector2(500, 900); });
    Click(Pointer::Spot(screen->Find("Panel/BtnBelow")).Point - Vector2(50, 0));
    StepUntil([&] { return clicked.size() > 1; });
    EXPECT_THAT(clicked, ElementsAre("BtnAbove", "BtnBelow"));

    const Ref<InputField> field = screen->GetComponentInChildren<InputField>();
    Clipboard::SetText("你好");
    Click(Pointer::Spot(field).Point);
    StepUntil([&] { return field->IsEditing(); });
    Step();
    Drive({"key", "--window", "0", "h", "i", "x", "BackSpace", "ctrl+v", "Return"});
    StepUntil([&] { return !field->IsEditing(); });
    EXPECT_EQ(field->Text(), "hi你好");
}

TEST_F(RealWindowTest, LosingTheScreenPausesAndCancelsThePress)
{
    Click(Overlap(), "mousedown");
    StepUntil([] { return !Input::Touches().empty(); });

    // With no window manager, taking the window off the screen stands in for minimising it.
    Drive({"windowunmap", "--sync", "%1", "mouseup", "1"});
    StepUntil([] { return Application::IsPaused() && Input::Touches().empty(); });
    Drive({"windowmap", "--sync", "%1"});
    StepUntil([] { return !Application::IsPaused(); });
    EXPECT_THAT(clicked, testing::IsEmpty());
}

} // namespace
} // namespace Veltra
