#pragma once

#include "Engine/Base/Object.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Veltra {

namespace Detail {
[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType, bool isNone);
}

/// A reference to a scene object or component that does not keep it alive. It is none, alive or destroyed, and
/// tests true only while alive. Using one that is not alive throws `NullReferenceError`. Main thread only.
///
/// Two references are equal when they were made from the same object, also after its destruction, so they serve
/// as map keys.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}

    Ref(T* target) : _target(target), _object(target)
    {
        if (_object)
            _memory = _object->weak_from_this();
    }

    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : _target(other._target), _object(other._object), _memory(other._memory)
    {}

    /// The object while it is alive, else null. Do not keep the pointer beyond the frame.
    T* Get() const { return !_memory.expired() && !_object->IsDestroyed() ? _target : nullptr; }

    T* operator->() const
    {
        if (T* target = Get())
            return target;
        Detail::ThrowDeadRef(typeid(T*), IsNone());
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// True when it never referred to anything; a destroyed object is not none.
    bool IsNone() const { return _object == nullptr; }

    /// The same object as a `Derived`; none when it is not one, or not alive.
    template <class Derived>
    Ref<Derived> As() const
    {
        return dynamic_cast<Derived*>(Get());
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const
    {
        return !_memory.owner_before(other._memory) && !other._memory.owner_before(_memory);
    }

    bool operator==(const Object* object) const { return _object == object; }

    /// Refused, because it could mean either `IsNone()` or `!ref`.
    bool operator==(std::nullptr_t) const = delete;

    size_t Hash() const { return std::hash<const Object*>{}(_object); }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    Object* _object = nullptr;
    std::weak_ptr<Object> _memory;
};

} // namespace Veltra

template <class T>
struct std::hash<Veltra::Ref<T>> {
    size_t operator()(const Veltra::Ref<T>& ref) const { return ref.Hash(); }
};
