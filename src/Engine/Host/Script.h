#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Veltra {

enum class ScriptCommand { Wait, WaitLog, Tap, Drag, Pause, Resume, LeaveAd, Screenshot };

struct ScriptStep {
    ScriptCommand Command = ScriptCommand::Wait;
    /// The text, name or file that follows the command; for a drag, the first name.
    std::string Argument;
    std::string DragTarget;
    float Seconds = 0;
    /// Counted from 1.
    int32_t LineNumber = 0;
};

/// What stands in for the player and the phone: one command a line. Blank lines and those that begin with "#" are
/// skipped.
///
///     wait SECONDS        lets frames run
///     wait-log TEXT       waits for a log line holding TEXT, later than the line last waited for
///     tap NAME            waits until a pointer would hit the object whose path ends in NAME, and taps it
///     drag NAME NAME      the same for two objects, and drags from the one to the other
///     pause, resume       what the phone reports when the app loses and regains the screen
///     leave-ad            what the host reports when the player leaves the ad for the game
///     screenshot FILE     writes a PNG
struct Script {
    std::vector<ScriptStep> Steps;

    /// Throws `FormatError`, naming the first bad line.
    static Script Parse(std::string_view text);
};

} // namespace Veltra
