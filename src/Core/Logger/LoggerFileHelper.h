#pragma once

#include "Engine/Base/Log.h"
#include "Engine/Scene/Component.h"

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace Veltra::Core {

struct LogData {
    /// The local time, a blank and the message.
    std::string log;
    LogLevel type = LogLevel::Info;
};

/// Copies every line of the engine's log to a file, from a thread of its own, so that no thread that logs waits for
/// the disk. When the app quits or the component is destroyed, it writes what is still queued and closes the file.
class LoggerFileHelper : public Component {
public:
    ~LoggerFileHelper() override { close(); }

    /// Makes the folder if need be. When the file cannot be opened it logs a warning and stays off.
    void InitLogFileModule(const std::string& savePath, const std::string& logFileName);

private:
    void OnQuit() override { close(); }
    void OnDestroy() override { close(); }

    void enqueue(LogLevel level, const std::string& message);
    void RunFileLogThread();
    void close();

    std::ofstream mStreamWriter;
    std::thread _writer;
    Log::Listener _listener;

    /// Guards the two fields after the signal.
    std::mutex _lock;
    std::condition_variable _signal;
    bool mThreadRunning = false;
    std::vector<LogData> mConCurrentQueue;
};

} // namespace Veltra::Core
