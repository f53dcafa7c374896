#include "Support/EngineTest.h"

#include "Engine/Base/Files.h"
#include "Engine/Content/Resources.h"
#include "Engine/Host/Application.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace Veltra {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

EngineTest::EngineTest() : _tempFolder(fs::temp_directory_path() / "veltra-test-XXXXXX")
{
    if (!mkdtemp(_tempFolder.data()))
        throw IoError("No temporary folder could be made.");
    Log::SetEchoEnabled(std::getenv("VELTRA_TEST_LOG") != nullptr);
    Application::Shutdown();
    beginRun();
}

EngineTest::~EngineTest()
{
    Application::Shutdown();
    if (Logged("", LogLevel::Exception) > 0)
        ADD_FAILURE() << "An exception was logged.";
    if (HasFailure())
        std::fprintf(stderr, "--- the log ---\n%s", LogText().c_str());
    std::error_code ignored;
    fs::remove_all(_tempFolder, ignored);
}

void EngineTest::beginRun()
{
    Log::AddListener([this](LogLevel level, const std::string& text) {
        const std::lock_guard guard(_logLock);
        _log.push_back({level, text});
    });
    Time::UseManualClock(StartMilliseconds);
    Application::SetDataFolder(_tempFolder + "/data");
    Resources::AddFolder(_tempFolder + "/resources");
}

void EngineTest::Restart()
{
    Application::Shutdown();
    beginRun();
}

std::string EngineTest::FixturePath(const std::string& name)
{
    return (fs::path(Application::ShareFolder()) / "../../tests/fixtures" / name).lexically_normal();
}

void EngineTest::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        FrameLoop::Step(FrameSeconds);
}

void EngineTest::RunFor(float seconds)
{
    Step(static_cast<int>(std::ceil(seconds / FrameSeconds - 0.01f)));
}

void EngineTest::StepUntil(const Delegate<bool()>& isDone)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (int frame = 0; !isDone(); ++frame) {
        if (std::chrono::steady_clock::now() > deadline)
            throw InvalidOperationError("The test waited in vain.");
        // Ever slower, down to the real pace, so that a busy machine does not run into the game's time-outs.
        std::this_thread::sleep_for(std::min<std::chrono::microseconds>(frame * 50us, 16ms));
        Step();
    }
}

std::string EngineTest::WriteFile(const std::string& name, const std::string& bytes) const
{
    const std::string path = Files::Combine(_tempFolder, name);
    Files::CreateFolder(std::string(Files::FolderOf(path)));
    Files::Replace(path, bytes);
    return path;
}

void EngineTest::AddResource(const std::string& name, const std::string& bytes) const
{
    WriteFile("resources/" + name, bytes);
}

bool EngineTest::Line::Matches(std::string_view text, std::optional<LogLevel> level) const
{
    return level.value_or(Level) == Level && Text.find(text) != std::string::npos;
}

int EngineTest::Logged(std::string_view text, std::optional<LogLevel> level) const
{
    const std::lock_guard guard(_logLock);
    return static_cast<int>(std::ranges::count_if(_log, [&](const Line& line) { return line.Matches(text, level); }));
}

int EngineTest::TakeLogged(std::string_view text, std::optional<LogLevel> level)
{
    const std::lock_guard guard(_logLock);
    return static_cast<int>(std::erase_if(_log, [&](const Line& line) { return line.Matches(text, level); }));
}

std::string EngineTest::LogText() const
{
    const std::lock_guard guard(_logLock);
    std::string text;
    for (const Line& line : _log)
        text += line.Text + "\n";
    return text;
}

void EngineTest::ClearLog()
{
    TakeLogged("");
}

} // namespace Veltra
