/*
 * Forks a child onto a new pseudo terminal and collects what it prints until the terminal closes
 * or the time is up. Either way the child is reaped and the terminal closed before the result is
 * returned.
 */
#include "Support/TerminalRun.h"

#include "Engine/Base/Errors.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Veltra {

TerminalRun RunInTerminal(const std::vector<std::string>& arguments, std::chrono::seconds limit)
{
    // The pointers borrow from `arguments`, which outlives their use; `execv` wants a null pointer
    // at the end.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0)
        throw IoError(std::string("Cannot open a pseudo terminal: ") + std::strerror(errno));
    if (child == 0) {
        // No search of PATH takes place, so the first argument has to be a path. `execv` returns
        // only on failure, and `_exit` then leaves without running the parent's exit handlers in
        // the copy; 127 is the shell's status for a command not found.
        execv(argv[0], argv.data());
        _exit(127);
    }

    // The terminal reports an error once the program and all that it started have let go of it.
    TerminalRun run;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (char block[4096];;) {
        // Worked out anew each turn, so that steady output cannot stretch the limit.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = terminal, .events = POLLIN, .revents = 0};
        const int polled = left.count() <= 0 ? 0 : poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled == 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            close(terminal);
            run.ExitStatus = -1;
            return run;
        }
        const ssize_t count = read(terminal, block, sizeof block);
        if (count > 0)
            run.Output.append(block, static_cast<size_t>(count));
        else if (count == 0 || errno != EINTR)
            break;
    }
    close(terminal);
    int status = 0;
    waitpid(child, &status, 0);
    // A program ended by SIGKILL, signal 9, gives 137.
    run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

} // namespace Veltra
