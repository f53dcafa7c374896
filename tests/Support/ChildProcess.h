#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Veltra {

/// Changes to the test's own environment; none removes a variable.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

/// What a program that has ended spent, all its threads together, as the system counts it.
struct ResourceUse {
    /// In user and system mode.
    double CpuSeconds = 0;
    /// The most of its memory that was resident at any one time.
    size_t PeakMemoryBytes = 0;
    /// From its start to its end, as a waiting test sees it: within a few milliseconds.
    double WallSeconds = 0;
};

/// A program that a test runs, with its standard output and error captured together. It is ended with this object.
/// A wait that lasts two minutes throws, quoting the output.
class ChildProcess {
public:
    /// The first argument is the program, looked up in the PATH. Throws `IoError` when it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& arguments, const EnvironmentChanges& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The path of one of the project's own programs.
    static std::string BuiltProgram(const std::string& name);

    /// All that it has written so far.
    std::string Output() const;

    /// Also throws when the program ends without having written `text`.
    void WaitForOutput(std::string_view text);

    void Signal(int signal);

    /// Its exit status, or 128 plus the signal that killed it.
    int WaitForExit();

    /// Known once it has ended.
    const ResourceUse& Use() const { return _use; }

private:
    bool hasExited();

    int _outputFile = -1;
    int _processId = 0;
    std::optional<int> _exitStatus;
    std::chrono::steady_clock::time_point _started;
    ResourceUse _use;
};

} // namespace Veltra
