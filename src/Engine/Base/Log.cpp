#include "Engine/Base/Log.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/TerminalColors.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace Veltra {
namespace {

using Listeners = DelegateList<LogLevel, const std::string&>;

std::recursive_mutex listenerLock;
Listeners* listeners = nullptr;
bool isNotifying = false;
std::atomic<bool> isEchoEnabled = true;

/// Publishes the list under the lock, since another thread may be logging while the run ends.
struct ListenerOwner {
    Listeners List;

    ListenerOwner() { publish(&List); }
    ~ListenerOwner() { publish(nullptr); }

    static void publish(Listeners* list)
    {
        const std::lock_guard guard(listenerLock);
        listeners = list;
    }
};
RunState<ListenerOwner> listenerOwner;

void echo(LogLevel level, const std::string& message)
{
    // Piped or written to a file, each line of the app's own stays as it is: tests and tools read it. Text from outside
    // comes escaped already; should some have slipped in raw, its control characters still do not reach a terminal.
    static const bool isTerminal = ::isatty(STDERR_FILENO) == 1;
    const std::string shown = EscapeControls(message);
    const std::string line = "[" + EnumName(level) + "] " + (isTerminal ? ToTerminalColors(shown) : shown) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void Log::Write(LogLevel level, const std::string& message)
{
    if (isEchoEnabled)
        echo(level, message);

    const std::lock_guard guard(listenerLock);
    const auto entries = listeners && !isNotifying ? listeners->Snapshot() : nullptr;
    if (!entries)
        return;
    isNotifying = true;
    for (const Listener& listener : *entries)
        RunGuarded([&] { listener.CallHeld(level, message); });
    isNotifying = false;
}

void Log::Exception(const std::exception_ptr& error)
{
    Write(LogLevel::Exception, ErrorText(error));
}

void Log::AddListener(Listener listener)
{
    Listeners& list = listenerOwner->List;
    const std::lock_guard guard(listenerLock);
    list.Add(std::move(listener));
}

void Log::RemoveListener(const Listener& listener)
{
    const std::lock_guard guard(listenerLock);
    if (listeners)
        listeners->Remove(listener);
}

void Log::SetEchoEnabled(bool isEnabled)
{
    isEchoEnabled = isEnabled;
}

} // namespace Veltra
