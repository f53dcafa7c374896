#include "Core/Logger/LoggerFileHelper.h"

#include "Engine/Base/DateTime.h"
#include "Engine/Base/Files.h"

#include <filesystem>

namespace Veltra::Core {
namespace {

// The engine's log has no stack traces, so the line that is meant for one stays empty.
std::string entryOf(const LogData& data)
{
    switch (data.type) {
    case LogLevel::Info:
        return "Log >>> " + data.log + "\n\n\r\n";
    case LogLevel::Warning:
        return "Warning >>> " + data.log + "\n\n\r\n";
    default:
        return "Error >>> " + data.log + "\n\n\n\r\n";
    }
}

} // namespace

void LoggerFileHelper::InitLogFileModule(const std::string& savePath, const std::string& logFileName)
{
    close();
    const std::string path = Files::Combine(savePath, logFileName);
    Log::Info("logFilePath:" + path);

    // A folder that cannot be made shows as a file that cannot be opened.
    std::error_code ignored;
    std::filesystem::create_directories(savePath, ignored);
    mStreamWriter.open(path, std::ios::binary);
    if (!mStreamWriter) {
        Log::Warning("[LoggerFileHelper] 无法打开日志文件，本次不写入文件: " + path);
        return;
    }

    mThreadRunning = true;
    _writer = std::thread(&LoggerFileHelper::RunFileLogThread, this);
    _listener = [this](LogLevel level, const std::string& message) { enqueue(level, message); };
    Log::AddListener(_listener);
}

void LoggerFileHelper::enqueue(LogLevel level, const std::string& message)
{
    LogData data{DateTime::Now().ToString("yyyy:MM:dd HH:mm:ss") + " " + message, level};
    const std::lock_guard guard(_lock);
    mConCurrentQueue.push_back(std::move(data));
    _signal.notify_one();
}

void LoggerFileHelper::RunFileLogThread()
{
    for (bool isRunning = true; isRunning;) {
        std::unique_lock guard(_lock);
        _signal.wait(guard, [this] { return !mThreadRunning || !mConCurrentQueue.empty(); });
        const std::vector<LogData> batch = std::exchange(mConCurrentQueue, {});
        isRunning = mThreadRunning;
        guard.unlock();

        for (const LogData& data : batch)
            mStreamWriter << entryOf(data);
        mStreamWriter.flush();
        // Lets a burst of lines gather into one flush.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void LoggerFileHelper::close()
{
    if (!_writer.joinable())
        return;
    Log::RemoveListener(_listener);
    {
        const std::lock_guard guard(_lock);
        mThreadRunning = false;
    }
    _signal.notify_one();
    _writer.join();
    mStreamWriter.close();
}

} // namespace Veltra::Core
