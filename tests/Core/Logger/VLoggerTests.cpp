/*
 * Checks the logger's decoration of messages, its switches, its frame rate overlay and its log
 * file. The tests set the configuration or call Init, log something and compare the captured text.
 * Those about the file's content turn on saving first and read the file after a restart, which
 * ends the run that was writing it.
 */
#include "Core/Logger/VLogger.h"

#include "Engine/Base/DateTime.h"
#include "Engine/Base/Files.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Text/Label.h"
#include "Support/EngineTest.h"
#include "Support/Screenshot.h"

#include <gmock/gmock.h>
#include <thread>

namespace Veltra::Core {
namespace {

using testing::ContainsRegex;

struct VLoggerTest : EngineTest {
    void startFileLog() { VLogger::Init({.IsShowTime = false, .IsShowFPS = false, .IsLocalFileSave = true}); }

    std::string quitAndReadFile()
    {
        // The path is built before the restart, while this run's configuration is still in force.
        const std::string path = VLogger::Config().LogFileSavePath() + VLogger::Config().LogFileName();
        Restart();
        return Files::Read(path);
    }
};
using VLoggerThreads = VLoggerTest;

TEST_F(VLoggerTest, DecoratesEachForm)
{
    VLogger::Config().IsShowTime = false;
    VLOG_INFO("size:", 1, nullptr, true);
    VLOG_ORANGE(2.5);
    VLOG_PURPLE("{plain}");
    // The macro reports its own line number, so this line must stay directly above the call.
    const int line = __LINE__ + 1;
    VLOG_GREEN_LINE("here");
    EXPECT_EQ(LogText(), "=== Veltra Log === size:1, , True\n"
                         "<color=#FFA500>=== Veltra Log === 2.5</color>\n"
                         "=== Veltra Log === {plain}\n"
                         "<color=#00FF00>VLoggerTests.cpp - " +
                             ToText(line) + "行 -> TestBody : === Veltra Log === here</color>\n");
}

TEST_F(VLoggerTest, FollowsItsSwitches)
{
    // The fixed clock makes the stamp predictable; hour 13 is expected as 01 because the stamp
    // counts twelve hours.
    Time::UseManualClock(DateTime({2025, 1, 15, 13, 4, 5, 6}).ToUnixMilliseconds());
    VLogger::Init({.IsShowThread = true, .IsShowFPS = false, .IsShowColorName = true});
    VLOG_WARNING("careful");
    EXPECT_THAT(LogText(), ContainsRegex("=== 2025-01-15 01-04-05:006 ThreadID:[0-9]+  None careful"));
    EXPECT_EQ(Logged("careful", LogLevel::Warning), 1);

    VLogger::Init({.IsOpenLog = false, .IsShowFPS = false});
    EXPECT_EQ(Logged("【VLogger】初始化成功"), 2);
    ClearLog();
    VLOG_ERROR("a");
    VLOG_ERROR_LINE("b");
    VLOG_RED("c");
    EXPECT_EQ(LogText(), "");
}

TEST_F(VLoggerTest, TheOverlayShowsTheSmoothedFrameRate)
{
    VLogger::Init();
    Step(120);
    // A 0.1 s frame alone would mean 10 frames per second. The 40 shows that the steady frames
    // before it still weigh in.
    FrameLoop::Step(0.1f);
    EXPECT_EQ(Scene::FindFirst<Label>()->Text(), " FPS:40 ");
    EXPECT_GT(Screenshot().Count(Colors::Red), 100);
}

TEST_F(VLoggerTest, TheFileHoldsEveryLineUpToTheQuit)
{
    startFileLog();
    Log::Info("plain");
    Log::Warning("odd");
    // An exception is filed under the Error label and ends with one line feed more than the other
    // two lines.
    Log::Write(LogLevel::Exception, "thrown");
    TakeLogged("thrown");

    const std::string time = DateTime::Now().ToString("yyyy:MM:dd HH:mm:ss");
    EXPECT_EQ(quitAndReadFile(),
              Format("Log >>> {0} plain\n\n\r\nWarning >>> {0} odd\n\n\r\nError >>> {0} thrown\n\n\n\r\n", time));
}

TEST_F(VLoggerTest, AFileThatCannotBeOpenedOnlyTurnsTheFileLogOff)
{
    // A plain file now occupies the folder's path, so the log file cannot be opened. That costs
    // one warning, and normal logging goes on.
    WriteFile("data/Logs", "a file where the folder belongs");
    startFileLog();
    VLOG_INFO("still here");
    EXPECT_EQ(Logged("[LoggerFileHelper]", LogLevel::Warning), 1);
    EXPECT_EQ(Logged("still here"), 1);
}

TEST_F(VLoggerThreads, TheFileKeepsEachThreadsLinesInOrder)
{
    constexpr int ThreadCount = 4;
    constexpr int LineCount = 200;
    startFileLog();
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < ThreadCount; ++thread)
        threads.emplace_back([thread] {
            for (int line = 0; line < LineCount; ++line)
                VLOG_INFO(Format("<{0}.{1}>", thread, line));
        });
    // Destroying the jthreads joins them, so each line has been logged before the run ends.
    threads.clear();

    const std::string file = quitAndReadFile();
    for (int thread = 0; thread < ThreadCount; ++thread) {
        size_t at = 0;
        // Each search starts where the previous marker was found, so a missing or misplaced line
        // gives npos. Searching from npos gives npos again, which is why one check after the loop
        // is enough.
        for (int line = 0; line < LineCount; ++line)
            at = file.find(Format("<{0}.{1}>", thread, line), at);
        EXPECT_NE(at, std::string::npos) << thread;
    }
}

} // namespace
} // namespace Veltra::Core
