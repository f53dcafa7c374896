#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Base/Delegate.h"
#include "Engine/Base/Log.h"
#include "Engine/Host/Script.h"

#include <deque>
#include <mutex>

namespace Veltra {

/// Plays a script against the running app, on the real clock. It hears the log from the moment it is made, and must
/// outlive the frames in which it plays.
class ScriptPlayer {
public:
    /// How long a step waits for its log line or its object.
    static constexpr float TimeoutSeconds = 20;

    /// The host lies in a layer above, so `leaveAd` carries out that command.
    ScriptPlayer(Script script, Action<> leaveAd);
    ~ScriptPlayer();

    /// True when every step was done. The first that fails is logged as an error, and ends the script.
    Task<bool> Play();

    /// The line of the step under way; 0 before the first and after the last.
    int32_t CurrentLine() const { return _currentLine; }

private:
    Task<> perform(ScriptStep step);
    Task<> waitForLog(std::string text);
    Task<> tap(std::string name);
    Task<> drag(std::string fromName, std::string toName);

    void onLog(LogLevel level, const std::string& message);
    bool tryTakeLinesThrough(const std::string& text);

    Script _script;
    Action<> _leaveAd;
    int32_t _currentLine = 0;

    std::mutex _linesLock;
    std::deque<std::string> _unreadLines;

    std::string _lastTappedName;
};

} // namespace Veltra
