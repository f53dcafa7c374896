#include "Engine/Base/Files.h"
#include "Engine/Render/ImageFile.h"
#include "Support/EngineTest.h"
#include "Support/LauncherRun.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Veltra {
namespace {

using testing::HasSubstr;
using CommandLineTest = EngineTest;

TEST_F(CommandLineTest, AScriptRunsOnTheScreenThatWasAskedFor)
{
    const std::string file = TempFolder() + "/a shot.png";
    const LauncherRun run = RunLauncher(
        TempFolder(), "pause\nresume\nleave-ad\nwait 0.1\nscreenshot " + file,
        {"--safe-area", "0,10,600,280", "--screen", "600x300", "--launch-query", "a=b=c", "--launch-query", "d="});
    ASSERT_EQ(run.ExitStatus, 0) << run.Log;
    const auto picture = ImageFile::Decode(Files::Read(file), file);
    EXPECT_EQ(picture->Width(), 600);
    EXPECT_EQ(picture->Height(), 300);
}

TEST_F(CommandLineTest, WhatIsWrongIsSaidAndDecidesTheExitStatus)
{
    const struct {
        std::vector<std::string> options;
        std::string script;
        int status;
        std::string message;
    } cases[] = {
        {{"--help"}, "", 0, "--launch-query"},
        {{"--fullscreen"}, "", 2, "--fullscreen"},
        {{"--screen", "0x960"}, "", 2, "--screen: expected WxH"},
        {{"--screen", "540"}, "", 2, "--screen: expected WxH"},
        {{"--safe-area", "0,0,541,960"}, "", 2, "outside the screen"},
        {{"--launch-query", "key"}, "", 2, "KEY=VALUE"},
        {{}, "wait 1\nswipe Board", 2, "line 2: there is no command \"swipe\""},
        {{}, "wait 0\nscreenshot /dev/null/shot.png", 1, "[Script] line 2"},
    };
    for (const auto& c : cases) {
        const LauncherRun run = RunLauncher(TempFolder(), c.script, c.options);
        EXPECT_EQ(run.ExitStatus, c.status) << run.Log;
        EXPECT_THAT(run.Log, HasSubstr(c.message));
    }
}

TEST_F(CommandLineTest, StartUpIsImpossibleWithoutADisplayOrADataFolder)
{
    const std::string launcher = ChildProcess::BuiltProgram("launcher");
    ChildProcess noDisplay(
        {launcher, "--data-dir", TempFolder()},
        {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"XDG_RUNTIME_DIR", TempFolder()}});
    ChildProcess noFolder({launcher, "--headless", "--data-dir", "/dev/null/data"});
    for (ChildProcess* process : {&noDisplay, &noFolder}) {
        EXPECT_EQ(process->WaitForExit(), 1);
        EXPECT_THAT(process->Output(), HasSubstr("Cannot start"));
        EXPECT_THAT(process->Output(), testing::Not(HasSubstr("Sanitizer"))) << "which also exits with 1";
    }
}

TEST_F(CommandLineTest, ASignalQuitsInGoodOrderInTheMiddleOfAScript)
{
    const std::string shot = TempFolder() + "/shot.png";
    ChildProcess launcher({ChildProcess::BuiltProgram("launcher"), "--headless", "--data-dir", TempFolder(), "--script",
                           WriteFile("script.txt", "screenshot " + shot + "\ntap Nothing")});
    StepUntil([&] { return Files::Exists(shot); });
    launcher.Signal(SIGTERM);
    EXPECT_EQ(launcher.WaitForExit(), 0) << launcher.Output();
    EXPECT_THAT(launcher.Output(), HasSubstr("The app quit at line"));
}

} // namespace
} // namespace Veltra
