#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Base/Log.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Host/Time.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Veltra {

/// A fresh run of the engine for each test: a clock that only the test moves, a data folder of its own, and the
/// log kept for inspection. A test fails when an exception was logged that it did not take with `TakeLogged`.
/// VELTRA_TEST_LOG=1 shows the log as it is written; a failed test prints it anyway.
class EngineTest : public testing::Test {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    /// Where the wall clock starts: 2025-01-15 12:00:00 UTC.
    static constexpr int64_t StartMilliseconds = 1'736'942'400'000;

    /// A file or folder under tests/fixtures.
    static std::string FixturePath(const std::string& name);

    static void Step(int frames = 1);

    /// Runs the frames that `seconds` hold.
    static void RunFor(float seconds);

    /// Runs frames until `isDone` holds. They slow down to the real pace, so other threads and the network
    /// get their time. Throws after 30 real seconds.
    static void StepUntil(const Delegate<bool()>& isDone);

    /// Runs frames until the task is done, and answers or throws its outcome.
    template <class T>
    static T Await(const Task<T>& task)
    {
        StepUntil([&] { return task.IsDone(); });
        return task.Result();
    }

protected:
    EngineTest();
    ~EngineTest() override;

    /// Quits, and begins a new run with the same data folder.
    void Restart();

    /// A folder that goes with the test. The data folder is "data" in it.
    const std::string& TempFolder() const { return _tempFolder; }

    /// Writes a file under `TempFolder`, with its folders, and answers its full path.
    std::string WriteFile(const std::string& name, const std::string& bytes) const;

    /// Makes a file one of the app's resources: `AddResource("UI/Shop.template.json", ...)`.
    void AddResource(const std::string& name, const std::string& bytes) const;

    /// How many log lines hold `text`, at `level` or at any.
    int Logged(std::string_view text, std::optional<LogLevel> level = {}) const;

    /// The same, and those lines are forgotten.
    int TakeLogged(std::string_view text, std::optional<LogLevel> level = {});

    /// All lines, each ended by a line feed.
    std::string LogText() const;
    void ClearLog();

private:
    struct Line {
        LogLevel Level;
        std::string Text;

        bool Matches(std::string_view text, std::optional<LogLevel> level) const;
    };

    void beginRun();

    std::string _tempFolder;
    mutable std::mutex _logLock;
    std::vector<Line> _log;
};

} // namespace Veltra
