#pragma once

#include <atomic>

namespace Veltra {

namespace Detail {

class RunStateSlot {
protected:
    constexpr RunStateSlot() = default;
    void* create(void* (*make)(), void (*destroy)(void*));

    std::atomic<void*> _value = nullptr;

private:
    friend struct RunStates;
    void (*_destroy)(void*) = nullptr;
};

struct RunStates {
    /// Drops every state, newest first. `Application::Shutdown` calls it.
    static void DropAll();
};

} // namespace Detail

/// Static state that lasts for one run of the engine: made on first use (on any thread), and dropped by
/// `Application::Shutdown`, newest first. That is what makes quitting leak-free and starts each test afresh.
///
///     namespace {
///     struct Pools { ... };
///     RunState<Pools> pools;
///     }
///
/// A state whose destructor needs another one uses that one in its constructor too, so that it is the older.
template <class T>
class RunState : Detail::RunStateSlot {
public:
    constexpr RunState() = default;

    T& operator*() { return *operator->(); }

    T* operator->()
    {
        if (T* value = IfMade())
            return value;
        return static_cast<T*>(
            create([]() -> void* { return new T(); }, [](void* value) { delete static_cast<T*>(value); }));
    }

    /// Null while nothing has used the state in this run.
    T* IfMade() const { return static_cast<T*>(_value.load(std::memory_order_acquire)); }
};

} // namespace Veltra
