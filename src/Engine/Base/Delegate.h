#pragma once

#include "Engine/Base/Object.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/TypeName.h"

#include <algorithm>
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Veltra {

namespace Detail {

template <class T>
concept SharesItself = requires(T* target) { target->weak_from_this(); };

/// How a delegate holds its target: weakly when the target can tell that it is gone, else as a bare address.
class DelegateTarget {
public:
    template <class T>
    explicit DelegateTarget(T* target) : _address(target), _type(&typeid(T))
    {
        if constexpr (SharesItself<T>) {
            _memory = target->weak_from_this();
            _isWatched = !_memory.expired();
        }
        if constexpr (std::derived_from<T, Object>)
            _object = target;
    }

    /// False when the target is gone. Otherwise `pin` keeps it for the call.
    bool TryPin(std::shared_ptr<const void>& pin) const;

    bool operator==(const DelegateTarget& other) const;
    const std::type_info& Type() const { return *_type; }

private:
    const void* _address;
    const std::type_info* _type;
    const Object* _object = nullptr;
    std::weak_ptr<const void> _memory;
    bool _isWatched = false;
};

[[noreturn]] void ThrowEmptyDelegate();

} // namespace Detail

template <class Signature>
class Delegate;

/// A callback that can be compared, and so be removed from a list again.
///
///     Action<int> a{this, &Shop::onCoins};          // equal to any other made from the same two
///     Action<int> b = [](int coins) { ... };        // equal to its own copies only
///     Action<int> c{this, [this](int coins) { ... }};   // the same, but skipped once `this` is gone
///
/// A target that is a scene object, a component or otherwise `enable_shared_from_this` is held weakly and pinned
/// during the call; once it is gone a call does nothing (or throws `NullReferenceError` when it owes a result).
/// Any other target must outlive its delegates. A callback may replace or destroy the delegate that is calling it.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
        requires(!std::same_as<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
    Delegate(Function function)
    {
        if constexpr (
            std::is_pointer_v<Function> || requires { function.target_type(); } || requires { function.TargetName(); })
            if (!function)
                return;
        _callable = std::make_shared<Free<Function>>(std::move(function));
    }

    template <class T, class Function>
        requires std::is_member_function_pointer_v<Function> || std::is_invocable_r_v<Result, Function&, Args...>
    Delegate(T* target, Function function)
        : _callable(std::make_shared<Bound<T, Function>>(target, std::move(function)))
    {}

    template <class T, class Function>
    Delegate(const Ref<T>& target, Function function) : Delegate(&*target, std::move(function))
    {}

    /// Throws `NullReferenceError` when empty.
    Result operator()(Args... args) const
    {
        const std::shared_ptr<Callable> running = _callable;
        if (!running)
            Detail::ThrowEmptyDelegate();
        return running->Call(std::forward<Args>(args)...);
    }

    /// Calls it unless it is empty.
    void CallIfSet(Args... args) const
    {
        if (_callable)
            (*this)(std::forward<Args>(args)...);
    }

    /// The cheaper call for a list that holds this delegate, not empty, until the call has returned.
    Result CallHeld(Args... args) const { return _callable->Call(std::forward<Args>(args)...); }

    explicit operator bool() const { return _callable != nullptr; }

    bool operator==(const Delegate& other) const
    {
        return _callable == other._callable || (_callable && other._callable && _callable->Equals(*other._callable));
    }

    /// For log lines: the simple name of the target's class, empty when there is no target.
    std::string TargetName() const { return _callable ? _callable->TargetName() : std::string(); }

    /// For log lines: the type of the function or closure.
    std::string FunctionName() const { return _callable ? FullTypeName(_callable->FunctionType()) : std::string(); }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual Result Call(Args... args) = 0;
        virtual bool Equals(const Callable& other) const = 0;
        virtual const std::type_info& FunctionType() const = 0;
        virtual std::string TargetName() const { return {}; }
    };

    template <class Function>
    struct Free final : Callable {
        Function Run;

        explicit Free(Function function) : Run(std::move(function)) {}
        Result Call(Args... args) override { return static_cast<Result>(Run(std::forward<Args>(args)...)); }
        const std::type_info& FunctionType() const override { return typeid(Function); }

        bool Equals([[maybe_unused]] const Callable& other) const override
        {
            if constexpr (std::is_pointer_v<Function> || requires { Run.TargetName(); })
                if (const auto* same = dynamic_cast<const Free*>(&other))
                    return Run == same->Run;
            return false;
        }
    };

    template <class T, class Function>
    struct Bound final : Callable {
        static constexpr bool IsMethod = std::is_member_function_pointer_v<Function>;

        T* Self;
        Detail::DelegateTarget Target;
        Function Run;

        Bound(T* self, Function function) : Self(self), Target(self), Run(std::move(function)) {}
        const std::type_info& FunctionType() const override { return typeid(Function); }
        std::string TargetName() const override { return TypeName(Target.Type()); }

        Result Call(Args... args) override
        {
            std::shared_ptr<const void> pin;
            if (!Target.TryPin(pin)) {
                if constexpr (std::is_void_v<Result>)
                    return;
                else
                    Detail::ThrowDeadRef(typeid(T*), false);
            }
            if constexpr (IsMethod)
                return static_cast<Result>((Self->*Run)(std::forward<Args>(args)...));
            else
                return static_cast<Result>(Run(std::forward<Args>(args)...));
        }

        bool Equals([[maybe_unused]] const Callable& other) const override
        {
            if constexpr (IsMethod)
                if (const auto* same = dynamic_cast<const Bound*>(&other))
                    return Target == same->Target && Run == same->Run;
            return false;
        }
    };

    std::shared_ptr<Callable> _callable;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

/// Listeners in the order they were added. A call walks the list as it stood when the call began, so listeners may
/// add and remove listeners, or destroy the list. An exception from one ends the call.
template <class... Args>
class DelegateList {
public:
    using Listener = Action<Args...>;
    using Entries = std::vector<Listener>;

    /// The same listener may be added several times. An empty one is ignored.
    void Add(Listener listener)
    {
        if (!listener)
            return;
        Entries changed = _entries ? *_entries : Entries();
        changed.push_back(std::move(listener));
        _entries = std::make_shared<const Entries>(std::move(changed));
    }

    /// Takes out the last entry that equals `listener`, and tells whether there was one.
    bool Remove(const Listener& listener)
    {
        for (size_t i = Count(); i-- > 0;) {
            if ((*_entries)[i] == listener) {
                Entries changed = *_entries;
                changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(i));
                _entries = changed.empty() ? nullptr : std::make_shared<const Entries>(std::move(changed));
                return true;
            }
        }
        return false;
    }

    void Clear() { _entries = nullptr; }
    size_t Count() const { return _entries ? _entries->size() : 0; }
    bool IsEmpty() const { return !_entries; }

    bool Contains(const Listener& listener) const
    {
        return _entries && std::find(_entries->begin(), _entries->end(), listener) != _entries->end();
    }

    void operator()(Args... args) const
    {
        if (const auto entries = _entries)
            for (const Listener& listener : *entries)
                listener.CallHeld(args...);
    }

    /// The entries as they stand, unaffected by later changes; null when there are none. For walks with rules of
    /// their own.
    std::shared_ptr<const Entries> Snapshot() const { return _entries; }

private:
    std::shared_ptr<const Entries> _entries;
};

} // namespace Veltra
