/*
 * Turns a script's text into a list of steps, one command to a line, without running them. A table
 * gives each command's word, the form of its arguments and its usage text. Each line is split,
 * looked up and checked against that form, and the first bad one ends the parse with a
 * `FormatError` that names its line.
 */
#include "Engine/Host/Script.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Strings.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Veltra {
namespace {

// The forms that arguments can take. A command with one of these forms needs no parsing code of
// its own, only a row in the table.
enum class Takes { Nothing, Seconds, Text, TwoNames };

struct Syntax {
    std::string_view Word;
    ScriptCommand Command;
    Takes Arguments;
    std::string_view Usage;
};

constexpr Syntax commands[] = {
    {"wait", ScriptCommand::Wait, Takes::Seconds, "wait SECONDS"},
    {"wait-log", ScriptCommand::WaitLog, Takes::Text, "wait-log TEXT"},
    {"tap", ScriptCommand::Tap, Takes::Text, "tap NAME"},
    {"drag", ScriptCommand::Drag, Takes::TwoNames, "drag NAME NAME"},
    {"pause", ScriptCommand::Pause, Takes::Nothing, "pause"},
    {"resume", ScriptCommand::Resume, Takes::Nothing, "resume"},
    {"leave-ad", ScriptCommand::LeaveAd, Takes::Nothing, "leave-ad"},
    {"screenshot", ScriptCommand::Screenshot, Takes::Text, "screenshot FILE"},
};

/// The first word of a trimmed text, and the rest.
std::pair<std::string_view, std::string_view> splitFirstWord(std::string_view text)
{
    // Without a blank, `find_first_of` gives `npos`, which is cut to the length: "pause" splits
    // into "pause" and "". The results are views into `text` and must not outlive it.
    const size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), Strings::Trim(text.substr(end))};
}

bool tryReadArguments(Takes takes, std::string_view text, ScriptStep& step)
{
    switch (takes) {
    case Takes::Nothing:
        return text.empty();
    case Takes::Seconds:
        // Text that is not a number becomes -1, so the check below refuses it along with negative
        // times. Infinity and NaN are refused too.
        step.Seconds = Strings::Parse<float>(text).value_or(-1);
        return std::isfinite(step.Seconds) && step.Seconds >= 0;
    case Takes::Text:
        step.Argument = text;
        return !text.empty();
    case Takes::TwoNames:
        // "A B" gives the names "A" and "B". "A B C" leaves "B C" as the target, which splits
        // again and is refused, so names with blanks cannot be dragged, though `tap` takes them.
        std::tie(step.Argument, step.DragTarget) = splitFirstWord(text);
        return !step.DragTarget.empty() && splitFirstWord(step.DragTarget).second.empty();
    }
    return false;
}

ScriptStep parseStep(std::string_view line, int32_t lineNumber)
{
    const auto [word, arguments] = splitFirstWord(line);
    // Compares whole words, case included, so "wait-log" is not mistaken for "wait".
    const Syntax* syntax = std::ranges::find(commands, word, &Syntax::Word);
    if (syntax == std::end(commands))
        throw FormatError(Format("line {0}: there is no command \"{1}\"", lineNumber, word));

    ScriptStep step{.Command = syntax->Command, .LineNumber = lineNumber};
    if (!tryReadArguments(syntax->Arguments, arguments, step))
        throw FormatError(Format("line {0}: expected \"{1}\", not \"{2}\"", lineNumber, syntax->Usage, line));
    return step;
}

} // namespace

Script Script::Parse(std::string_view text)
{
    Script script;
    int32_t lineNumber = 0;
    for (const std::string& rawLine : Strings::Split(text, '\n')) {
        // Counted before blank lines and comments are skipped, so that errors give the line's
        // number in the text.
        ++lineNumber;
        // Trimming first lets comments be indented. A "#" further along belongs to the arguments:
        // "tap Play #2" taps "Play #2".
        const std::string_view line = Strings::Trim(rawLine);
        if (!line.empty() && !line.starts_with('#'))
            script.Steps.push_back(parseStep(line, lineNumber));
    }
    return script;
}

} // namespace Veltra
