#pragma once

#include "Engine/Base/Ref.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Veltra {

/// A `std::shared_ptr`, `Ref` or plain pointer to an instance of a class.
template <class Handle>
struct HandleTraits {};

template <class T>
    requires std::is_class_v<T>
struct HandleTraits<std::shared_ptr<T>> {
    using Target = T;
    using Family = std::shared_ptr<Object>;
};

template <class T>
struct HandleTraits<Ref<T>> {
    using Target = T;
    using Family = Ref<Object>;
};

template <class T>
    requires std::is_class_v<T>
struct HandleTraits<T*> {
    using Target = T;
    using Family = Object*;
};

template <class T>
concept Handle = requires { typename HandleTraits<T>::Target; };

/// Whether `base` is the class `type` itself or one of its public, unambiguous bases.
bool DerivesFrom(const std::type_info& type, const std::type_info& base);

/// What a handle points to, with its class known only at run time.
class Instance {
public:
    Instance() = default;

    template <Handle H>
    explicit Instance(const H& handle)
    {
        using Target = typename HandleTraits<H>::Target;
        if (!handle)
            return;
        const Target& target = *handle;
        _type = &typeid(target);
        _isConst = std::is_const_v<Target>;
        if constexpr (std::is_polymorphic_v<Target>)
            _address = dynamic_cast<const void*>(&target);
        else
            _address = &target;
        if constexpr (std::same_as<H, std::shared_ptr<Target>>)
            _owner = handle;
    }

    /// A handle to the instance as its own class or one of its bases. Empty for any other class, and for a
    /// `std::shared_ptr` to an instance that was not given as one.
    template <Handle H>
    H As() const
    {
        using Target = typename HandleTraits<H>::Target;
        auto* target = static_cast<Target*>(addressAs(typeid(Target), std::is_const_v<Target>));
        if constexpr (std::same_as<H, std::shared_ptr<Target>>)
            return target && _owner ? H(_owner, target) : H();
        else
            return target;
    }

    explicit operator bool() const { return _address != nullptr; }
    bool operator==(const Instance& other) const;

private:
    void* addressAs(const std::type_info& type, bool isConst) const;

    const void* _address = nullptr;
    const std::type_info* _type = &typeid(void);
    bool _isConst = false;
    std::shared_ptr<const void> _owner;
};

} // namespace Veltra
