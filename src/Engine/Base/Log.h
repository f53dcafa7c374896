#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Base/Enum.h"

#include <exception>
#include <string>

namespace Veltra {

enum class LogLevel { Info, Warning, Error, Assert, Exception };
VELTRA_ENUM(LogLevel, Info, Warning, Error, Assert, Exception)

/// The engine's log. Lines go to standard error, with the colour markup as colours when that is a terminal, and to
/// the listeners. Any thread may use it.
///
/// Text from outside the app (answers, addresses, versions, the bytes of files) enters a message through
/// `OutsideText`, so that it cannot start a line of its own, colour anything or flood the log. On its way to standard
/// error every line also has its control characters but line breaks and tabs escaped.
class Log {
public:
    using Listener = Action<LogLevel, const std::string&>;

    static void Write(LogLevel level, const std::string& message);
    static void Info(const std::string& message) { Write(LogLevel::Info, message); }
    static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
    static void Error(const std::string& message) { Write(LogLevel::Error, message); }

    /// Writes the error's full text; by default that of the error being handled.
    static void Exception(const std::exception_ptr& error = std::current_exception());

    /// Listeners run on the thread that logs, one line at a time, and do not hear the lines they write themselves.
    /// Once `RemoveListener` has returned, no other thread is inside the listener. Shutdown removes them all.
    static void AddListener(Listener listener);
    static void RemoveListener(const Listener& listener);

    /// Whether lines go to standard error, which they do unless a test says otherwise.
    static void SetEchoEnabled(bool isEnabled);
};

/// Runs `work`, and logs an exception from it in place of passing it on.
template <class Work>
void RunGuarded(Work&& work)
{
    try {
        work();
    } catch (...) {
        Log::Exception();
    }
}

} // namespace Veltra
