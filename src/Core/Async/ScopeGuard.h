#pragma once

#include "Engine/Base/Delegate.h"

namespace Veltra::Core {

/// Pairs an enter action with an exit action around a scope:
///
///     const auto guard = ScopeGuard::Lock([&] { blockInput(); }, [&] { allowInput(); });
class [[nodiscard]] ScopeGuard {
public:
    /// Calls `onEnter` now. Either action may be empty.
    static ScopeGuard Lock(const Action<>& onEnter, Action<> onExit);

    ScopeGuard(ScopeGuard&& other) noexcept;
    ScopeGuard& operator=(ScopeGuard&&) = delete;

    /// Calls the exit action unless `Dispose` has. An exception from it passes on, but is only logged when another
    /// one is already leaving the scope.
    ~ScopeGuard() noexcept(false);

    /// Calls the exit action, at every call.
    void Dispose();

private:
    explicit ScopeGuard(Action<> onExit) : _onExit(std::move(onExit)) {}

    Action<> _onExit;
    bool _isExitOwed = true;
};

} // namespace Veltra::Core
