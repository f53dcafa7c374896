#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Veltra {

struct TerminalRun {
    /// The exit status, 128 plus the signal that ended it, or -1 when it was still running at the limit.
    int ExitStatus = 0;
    std::string Output;
};

/// Runs a program in a new pseudo terminal, which is its controlling terminal and its standard input, output and
/// error, as in a developer's shell or a CI job that has a terminal. Nothing is typed into it. A program that is still
/// running after `limit`, waiting for input say, is killed, so that it fails the test instead of holding it.
TerminalRun RunInTerminal(const std::vector<std::string>& arguments, std::chrono::seconds limit);

} // namespace Veltra
