#include "Support/ChildProcess.h"

#include "Engine/Base/Delegate.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Files.h"
#include "Engine/Host/Application.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Veltra {
namespace {

using namespace std::chrono_literals;

constexpr auto LongestWait = 2min;

bool pollFor(std::chrono::seconds limit, const Delegate<bool()>& isDone)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

std::vector<std::string> environmentWith(const EnvironmentChanges& changes)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (!changes.contains(std::string(*variable, std::strcspn(*variable, "="))))
            variables.emplace_back(*variable);
    for (const auto& [name, value] : changes)
        if (value)
            variables.push_back(name + "=" + *value);
    return variables;
}

std::vector<char*> nullTerminated(const std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

// The output goes to a file in memory, which unlike a pipe never fills up and stalls the program.
ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const EnvironmentChanges& environment)
    : _outputFile(memfd_create("output", MFD_CLOEXEC))
{
    fcntl(_outputFile, F_SETFL, O_APPEND);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, _outputFile, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, _outputFile, STDERR_FILENO);
    const int error =
        posix_spawnp(&_processId, arguments.at(0).c_str(), &files, nullptr, nullTerminated(arguments).data(),
                     nullTerminated(environmentWith(environment)).data());
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        close(_outputFile);
        throw IoError("Cannot start " + arguments[0] + ": " + std::strerror(error));
    }
    _started = std::chrono::steady_clock::now();
}

ChildProcess::~ChildProcess()
{
    Signal(SIGTERM);
    if (!pollFor(10s, [this] { return hasExited(); })) {
        Signal(SIGKILL);
        waitpid(_processId, nullptr, 0);
    }
    close(_outputFile);
}

std::string ChildProcess::BuiltProgram(const std::string& name)
{
    return Files::Combine(Application::ShareFolder(), "../../bin/" + name);
}

std::string ChildProcess::Output() const
{
    std::string output;
    char block[1 << 16];
    for (ssize_t count; (count = pread(_outputFile, block, sizeof block, static_cast<off_t>(output.size()))) > 0;)
        output.append(block, static_cast<size_t>(count));
    return output;
}

void ChildProcess::WaitForOutput(std::string_view text)
{
    const auto isWritten = [&] { return Output().find(text) != std::string::npos; };
    pollFor(LongestWait, [&] { return hasExited() || isWritten(); });
    if (!isWritten())
        throw InvalidOperationError("The program did not write \"" + std::string(text) + "\", but:\n" + Output());
}

void ChildProcess::Signal(int signal)
{
    if (!hasExited())
        kill(_processId, signal);
}

int ChildProcess::WaitForExit()
{
    if (!pollFor(LongestWait, [this] { return hasExited(); }))
        throw InvalidOperationError("The program did not end. It wrote:\n" + Output());
    return *_exitStatus;
}

bool ChildProcess::hasExited()
{
    rusage use{};
    if (int status = 0; !_exitStatus && wait4(_processId, &status, WNOHANG, &use) == _processId) {
        _exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
        _use = {.CpuSeconds = seconds(use.ru_utime) + seconds(use.ru_stime),
                .PeakMemoryBytes = static_cast<size_t>(use.ru_maxrss) * 1024,
                .WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count()};
    }
    return _exitStatus.has_value();
}

} // namespace Veltra
