/*
 * Runs an exit action at the end of a scope, with one flag to tell whether it is still owed.
 */
#include "Core/Async/ScopeGuard.h"

#include "Engine/Base/Log.h"

namespace Veltra::Core {

ScopeGuard ScopeGuard::Lock(const Action<>& onEnter, Action<> onExit)
{
    onEnter.CallIfSet();
    return ScopeGuard(std::move(onExit));
}

ScopeGuard::ScopeGuard(ScopeGuard&& other) noexcept
    : _onExit(std::move(other._onExit)), _isExitOwed(std::exchange(other._isExitOwed, false))
{}

ScopeGuard::~ScopeGuard() noexcept(false)
{
    if (!_isExitOwed)
        return;
    // An exception that left a destructor during unwinding would terminate the program.
    if (std::uncaught_exceptions() > 0)
        RunGuarded([this] { Dispose(); });
    else
        Dispose();
}

void ScopeGuard::Dispose()
{
    // Cleared first, so the destructor does not repeat an action that throws.
    _isExitOwed = false;
    _onExit.CallIfSet();
}

} // namespace Veltra::Core
