#include "Engine/Base/Files.h"
#include "Engine/Render/ImageFile.h"
#include "Support/EngineTest.h"
#include "Support/LauncherRun.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <unistd.h>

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
        {{"surplus"}, "", 2, "surplus"},
        {{}, "wait 0\nscreenshot /dev/null/shot.png", 1, "[Script] line 2"},
    };
    for (const auto& c : cases) {
        const LauncherRun run = RunLauncher(TempFolder(), c.script, c.options);
        EXPECT_EQ(run.ExitStatus, c.status) << run.Log;
        EXPECT_THAT(run.Log, HasSubstr(c.message));
    }

    // A script that is not there is a mistake in the command, like any other.
    ChildProcess noScript({ChildProcess::BuiltProgram("launcher"), "--headless", "--script", TempFolder() + "/none"});
    EXPECT_EQ(noScript.WaitForExit(), 2);
    EXPECT_THAT(noScript.Output(), HasSubstr("--script: Cannot read '" + TempFolder() + "/none'"));
}

/// The launcher with only its standard output, or only its standard error, kept.
std::vector<std::string> keepingOnly(const char* stream, const std::vector<std::string>& options)
{
    const std::string dropped = std::string_view(stream) == "stdout" ? "2>/dev/null" : ">/dev/null";
    std::vector<std::string> arguments{"sh", "-c", "exec \"$0\" \"$@\" " + dropped,
                                       ChildProcess::BuiltProgram("launcher")};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
}

// Whoever passes options on, as `./dev run` does, shows its caller the launcher's answer and nothing more.
TEST_F(CommandLineTest, TheHelpAndEachRefusedOptionShowTheOneUsageText)
{
    ChildProcess help(keepingOnly("stdout", {"--help"}));
    EXPECT_EQ(help.WaitForExit(), 0);
    const std::string usage = help.Output();
    EXPECT_THAT(usage, HasSubstr("--launch-query KEY=VALUE"));

    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--bogus"}, {"--screen", "0x960"}, {"surplus"}}) {
        ChildProcess refused(keepingOnly("stderr", options));
        EXPECT_EQ(refused.WaitForExit(), 2);
        EXPECT_THAT(refused.Output(), testing::AllOf(testing::StartsWith("launcher: "), HasSubstr(options[0]),
                                                     testing::EndsWith("\n\n" + usage)));
    }
}

/// What a launch that cannot start writes: one line, and no report of the sanitisers, which also exit with 1.
void expectCannotStart(ChildProcess& launcher, const std::string& reason)
{
    EXPECT_EQ(launcher.WaitForExit(), 1);
    const std::string output = launcher.Output();
    EXPECT_THAT(output, HasSubstr("Cannot start"));
    EXPECT_THAT(output, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
}

// Without a display, a launch that is not headless gets as far as the window only when its data folder is usable.
TEST_F(CommandLineTest, StartUpIsImpossibleWithoutADisplayOrADataFolderThatCanBeWritten)
{
    const EnvironmentChanges noDisplay{
        {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"XDG_RUNTIME_DIR", TempFolder()}};
    const std::string file = WriteFile("a file", "");
    const struct {
        std::string folder, reason;
    } cases[] = {
        {TempFolder() + "/data", "Cannot open a window"},
        {file + "/data", "'" + file + "/data': Not a directory"},
    };
    for (const auto& c : cases) {
        ChildProcess launcher({ChildProcess::BuiltProgram("launcher"), "--data-dir", c.folder}, noDisplay);
        expectCannotStart(launcher, c.reason);
    }
}

TEST_F(CommandLineTest, AReadOnlyDataFolderStopsAUserWhoIsNotRoot)
{
    // Root may write anywhere, so as root the launcher runs as nobody.
    std::vector<std::string> asUser;
    if (::geteuid() == 0) {
        asUser = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        std::vector<std::string> trial = asUser;
        trial.emplace_back("true");
        try {
            if (ChildProcess(trial).WaitForExit() != 0)
                GTEST_SKIP() << "cannot run a program as nobody";
        } catch (const IoError&) {
            GTEST_SKIP() << "there is no setpriv";
        }
    }

    namespace fs = std::filesystem;
    const std::string folder = TempFolder() + "/read-only";
    fs::create_directory(folder);
    fs::permissions(TempFolder(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);

    for (const std::string& dataFolder : {folder, folder + "/data"}) {
        std::vector<std::string> arguments = asUser;
        arguments.insert(arguments.end(),
                         {ChildProcess::BuiltProgram("launcher"), "--headless", "--data-dir", dataFolder});
        ChildProcess launcher(arguments);
        expectCannotStart(launcher, "'" + dataFolder + "': Permission denied");
    }
    fs::permissions(folder, fs::perms::owner_all);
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
