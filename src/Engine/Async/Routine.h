#pragma once

#include "Engine/Async/TaskState.h"

namespace Veltra {

class Component;

/// A coroutine that belongs to a component. It does nothing until `Component::StartRoutine`, which runs its first
/// step at once, and it ends where it waits when it is stopped, its component destroyed or its object
/// deactivated. It awaits tasks like any coroutine. An exception ends it and is logged.
///
///     Routine Blinker::blink() { for (;;) { toggle(); co_await Delay(0.5f); } }
///
/// The value is both the body to start and, copied, the handle to stop it by.
class Routine {
public:
    struct promise_type : Detail::PromiseBase<void> {
        using PromiseBase::PromiseBase;

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    /// None.
    Routine() = default;

    explicit operator bool() const { return _body != nullptr; }

    /// Started, and neither finished nor stopped.
    bool IsRunning() const;

    /// Called from inside the routine, it lets the current step run to its end.
    void Stop() const;

    bool operator==(const Routine&) const = default;

private:
    friend Component;

    struct Body {
        std::shared_ptr<Detail::TaskState> State;
        bool IsStarted = false;
        ~Body();
    };

    std::shared_ptr<Body> _body;
};

} // namespace Veltra
