#pragma once

#include "Core/Logger/LoggerConfig.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"

/// Log through these macros. In a build without OPEN_LOG they compile to nothing, and their arguments are not
/// evaluated. Each takes any value; to fill a pattern, pass `Format(...)`:
///
///     VLOG_WARNING(Format("[Shop] {0} is sold out", item));
///     VLOG_INFO("size:", 3, 4);       // "size:3, 4"
#define VLOG_INFO(...) VLOG_CALL(Log(__VA_ARGS__))
#define VLOG_WARNING(...) VLOG_CALL(LogWarning(__VA_ARGS__))
#define VLOG_ERROR(...) VLOG_CALL(LogError(__VA_ARGS__))

/// With the caller's file, line and function in front.
#define VLOG_LINE(...) VLOG_CALL(LogLine(__VA_ARGS__))
#define VLOG_WARNING_LINE(...) VLOG_CALL(LogWarningLine(__VA_ARGS__))
#define VLOG_ERROR_LINE(...) VLOG_CALL(LogErrorLine(__VA_ARGS__))
#define VLOG_GREEN_LINE(...) VLOG_CALL(LogGreenLine(__VA_ARGS__))

/// At info level, in colour markup. `VLOG_COLOR` takes the value and a `LoggerColor`.
#define VLOG_COLOR(...) VLOG_CALL(ColorLog(__VA_ARGS__))
#define VLOG_BLUE(...) VLOG_CALL(LogBlue(__VA_ARGS__))
#define VLOG_CYAN(...) VLOG_CALL(LogCyan(__VA_ARGS__))
#define VLOG_DARK_BLUE(...) VLOG_CALL(LogDarkBlue(__VA_ARGS__))
#define VLOG_GREEN(...) VLOG_CALL(LogGreen(__VA_ARGS__))
#define VLOG_ORANGE(...) VLOG_CALL(LogOrange(__VA_ARGS__))
#define VLOG_PURPLE(...) VLOG_CALL(LogPurple(__VA_ARGS__))
#define VLOG_RED(...) VLOG_CALL(LogRed(__VA_ARGS__))
#define VLOG_YELLOW(...) VLOG_CALL(LogYellow(__VA_ARGS__))
#define VLOG_MAGENTA(...) VLOG_CALL(LogMagenta(__VA_ARGS__))

#ifdef OPEN_LOG
#define VLOG_CALL(...) ::Veltra::Core::VLogger::__VA_ARGS__
#else
// A branch that is never taken leaves no code, yet its arguments are still checked and count as used.
#define VLOG_CALL(...) (true ? void() : ::Veltra::Core::VLogger::__VA_ARGS__)
#endif

namespace Veltra::Core {

enum class LoggerColor : int32_t { None, Blue, Cyan, DarkBlue, Green, Grey, Orange, Purple, Yellow, Red, Magenta };
VELTRA_ENUM(LoggerColor, None, Blue, Cyan, DarkBlue, Green, Grey, Orange, Purple, Yellow, Red, Magenta)

/// Where a call stands. The compiler fills it in; callers never pass one.
struct LogCaller {
    LogCaller(const char* callerFilePath = __builtin_FILE(), const char* callerMember = __builtin_FUNCTION(),
              int callerLine = __builtin_LINE())
        : FilePath(callerFilePath), Member(callerMember), Line(callerLine)
    {}

    const char* FilePath;
    const char* Member;
    int Line;
};

/// The framework's front end to the engine's log, reached through the `VLOG_` macros. Any thread may log. Until
/// `Init`, and again after shutdown, it runs with the default `LoggerConfig`, so it is on in every test.
class VLogger {
public:
    static constexpr std::string_view OpenLogSymbol = "OPEN_LOG";

    /// Adopts the switches, and makes the overlay and the log file that they ask for: anew at every call.
    /// Main thread only, before other threads log.
    static void Init(const LoggerConfig& config = {});

    /// The switches in force. Change them only while no other thread logs.
    static LoggerConfig& Config();
    static bool IsOpenLog() { return Config().IsOpenLog; }

    /// `args` follow `msg` directly, joined with ", ".
    template <class... Args>
    static void Log(FormatArgument msg, const Args&... args)
    {
        write(LogLevel::Info, msg, {args...});
    }

    template <class... Args>
    static void LogWarning(FormatArgument msg, const Args&... args)
    {
        write(LogLevel::Warning, msg, {args...});
    }

    template <class... Args>
    static void LogError(FormatArgument msg, const Args&... args)
    {
        write(LogLevel::Error, msg, {args...});
    }

    static void LogLine(FormatArgument msg, LogCaller caller = {});
    static void LogWarningLine(FormatArgument msg, LogCaller caller = {});
    static void LogErrorLine(FormatArgument msg, LogCaller caller = {});
    static void LogGreenLine(FormatArgument msg, LogCaller caller = {});

    /// `Grey` and `Purple` have no markup.
    static void ColorLog(FormatArgument obj, LoggerColor color);
    static void LogBlue(FormatArgument obj) { ColorLog(obj, LoggerColor::Blue); }
    static void LogCyan(FormatArgument obj) { ColorLog(obj, LoggerColor::Cyan); }
    static void LogDarkBlue(FormatArgument obj) { ColorLog(obj, LoggerColor::DarkBlue); }
    static void LogGreen(FormatArgument obj) { ColorLog(obj, LoggerColor::Green); }
    static void LogOrange(FormatArgument obj) { ColorLog(obj, LoggerColor::Orange); }
    static void LogPurple(FormatArgument obj) { ColorLog(obj, LoggerColor::Purple); }
    static void LogRed(FormatArgument obj) { ColorLog(obj, LoggerColor::Red); }
    static void LogYellow(FormatArgument obj) { ColorLog(obj, LoggerColor::Yellow); }
    static void LogMagenta(FormatArgument obj) { ColorLog(obj, LoggerColor::Magenta); }

private:
    static void write(LogLevel level, FormatArgument msg, std::initializer_list<FormatArgument> args);
    static void writeLine(LogLevel level, FormatArgument msg, const LogCaller& caller, LoggerColor color);
    static std::string GenerateMsg(std::string_view msg, LoggerColor color = LoggerColor::None);
    static std::string getRichTextColor(const std::string& text, LoggerColor color);
};

} // namespace Veltra::Core
