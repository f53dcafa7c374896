#pragma once

#include "Core/Pool/IPoolable.h"
#include "Engine/Base/AnyValue.h"
#include "Engine/Scene/SceneObject.h"

#include <memory>
#include <string>

namespace Veltra::Core {

/// Keeps objects for reuse, oldest out first. What is handed out belongs to the caller, who returns it at most once.
/// A `maxCapacity` below 1 means no limit for a new pool and no change for one that exists. An exception from an
/// `IPoolable` callback reaches the caller. Main thread only.
class PoolSystem {
public:
    // Copies of a template, one pool to a template. Parked ones are inactive and survive scene loads.

    /// Empty for a missing template.
    static std::string GetPoolKey(const Ref<SceneObject>& original);

    /// Tops the pool up to `count` parked copies, whatever its capacity.
    static void Preheat(const Ref<SceneObject>& original, int32_t count, int32_t maxCapacity = -1);

    /// An active copy under `parent`; none, with an error line, when there is no way to get one.
    static Ref<SceneObject> Get(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = nullptr);
    /// The same from a pool that exists already.
    static Ref<SceneObject> Get(const std::string& poolKey, const Ref<SceneObject>& parent = nullptr);

    template <std::derived_from<Component> T>
    static Ref<T> GetComponent(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = nullptr)
    {
        const Ref<SceneObject> copy = Get(original, parent);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    /// Parks the object in the pool that it came from. It is destroyed when that pool is full, or, with a warning,
    /// when there is no such pool.
    static void Return(Ref<SceneObject> object);
    static void Return(const std::string& poolKey, Ref<SceneObject> object);

    /// Destroys the parked copies and forgets the pool.
    static void Clear(const std::string& poolKey);
    /// Clears the pools of both kinds.
    static void ClearAll();

    // Plain objects, one pool to a `T`: the type named in the call, not the object's own class.

    template <class T>
    static void Preheat(int32_t count, int32_t maxCapacity = -1)
    {
        preheatPlain(typeid(T), count, maxCapacity, []() -> std::shared_ptr<void> { return std::make_shared<T>(); });
    }

    template <class T>
    static std::shared_ptr<T> Get()
    {
        auto object = std::static_pointer_cast<T>(takePlain(typeid(T)));
        if (!object)
            object = std::make_shared<T>();
        if (IPoolable* poolable = asPoolable(*object))
            poolable->OnGetFromPool();
        return object;
    }

    /// Drops the object when the pool of `T` is full or was never used.
    template <class T>
    static void Return(std::shared_ptr<T> obj)
    {
        if (obj)
            returnPlain(typeid(T), obj, asPoolable(*obj));
    }

    template <class T>
    static void Clear()
    {
        clearPlain(typeid(T));
    }

private:
    template <class T>
    static IPoolable* asPoolable([[maybe_unused]] T& object)
    {
        if constexpr (std::same_as<T, AnyValue>)
            return object.template GetOr<IPoolable*>();
        else if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<IPoolable*>(&object);
        return nullptr;
    }

    static void preheatPlain(const std::type_info& type, int32_t count, int32_t maxCapacity,
                             std::shared_ptr<void> (*make)());
    static std::shared_ptr<void> takePlain(const std::type_info& type);
    static void returnPlain(const std::type_info& type, std::shared_ptr<void> object, IPoolable* poolable);
    static void clearPlain(const std::type_info& type);
};

} // namespace Veltra::Core
