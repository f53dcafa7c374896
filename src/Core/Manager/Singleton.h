#pragma once

#include "Engine/Base/RunState.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Veltra::Core {

/// What every `Singleton` may override.
class SingletonBase {
public:
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;
    virtual ~SingletonBase() = default;

protected:
    SingletonBase() = default;

    /// Runs once, right after construction. `I()` already answers this instance to the calling thread. An exception
    /// reaches the caller of `I()`; the instance stays, and is not initialised again.
    virtual void Initialize() {}
    /// Runs in `DoDestroyCallback`, not at shutdown. An exception is logged.
    virtual void Dispose() {}

private:
    friend class SingletonSlot;
};

/// The instance of one `Singleton` type and the lock that guards it.
class SingletonSlot {
public:
    SingletonBase& Get(std::shared_ptr<SingletonBase> (*make)(), void (*destroyCallback)());
    bool HasInstance();
    void Destroy();

private:
    std::recursive_mutex Locker;
    SingletonBase* _instance = nullptr;
    /// `_instance`, but only while it is fit for a thread that does not hold the lock.
    std::atomic<SingletonBase*> _ready = nullptr;
    std::vector<std::shared_ptr<SingletonBase>> _allMade;
};

/// The base of a plain service with one instance: `class Shop : public Singleton<Shop>`. Its three static operations
/// may be called from any thread. Shutdown drops the instance, so each test starts with a new one.
template <class T>
class Singleton : public SingletonBase, public std::enable_shared_from_this<T> {
public:
    /// Makes and initialises the instance on first use; other threads wait for that. The reference stays valid until
    /// shutdown, also past `DoDestroyCallback`, so that work under way never finds its service freed.
    static T& I() { return static_cast<T&>(_slot->Get(make, DoDestroyCallback)); }

    /// Never makes one.
    static bool HasInstance() { return _slot.IfMade() && _slot->HasInstance(); }

    /// Disposes of the instance, if there is one; the next `I()` makes another.
    static void DoDestroyCallback()
    {
        if (SingletonSlot* slot = _slot.IfMade())
            slot->Destroy();
    }

protected:
    Singleton() = default;

private:
    static std::shared_ptr<SingletonBase> make() { return std::shared_ptr<T>(new T()); }

    static inline RunState<SingletonSlot> _slot;
};

} // namespace Veltra::Core
