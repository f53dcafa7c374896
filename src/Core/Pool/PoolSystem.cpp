/*
 * Parks objects in queues for reuse: scene copies under their template's instance id, plain
 * objects under their type. A scene copy carries a tag with its pool's key, so it can go back
 * without the caller naming the pool. Taking one out moves, names and activates it before its
 * callbacks run; parking runs the callbacks first and deactivates it afterwards. Callbacks and
 * destructors may call back into the pools, so the code looks a pool up again after a return
 * callback and detaches pools from the shared state before it empties them.
 */
#include "Core/Pool/PoolSystem.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Core/Pool/SceneObjectPooledTag.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/Application.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

namespace Veltra::Core {
namespace {

template <class Item>
struct PoolData {
    // Anything below 1 means no limit, since `IsFull` needs at least 1 to answer true.
    int32_t MaxCapacity = -1;
    std::deque<Item> Queue;

    bool IsFull() const { return MaxCapacity >= 1 && std::ssize(Queue) >= MaxCapacity; }
    // Signed, so a surplus comes out negative: a count of 3 with 5 parked gives -2, and the
    // preheat loops do nothing.
    int64_t MissingTo(int32_t count) const { return count - std::ssize(Queue); }

    void Limit(int32_t maxCapacity)
    {
        // A call that passes -1 keeps the limit set earlier. Lowering the limit discards nothing
        // that is already parked.
        if (maxCapacity >= 1)
            MaxCapacity = maxCapacity;
    }

    /// Empty when nothing is parked. Skips what was destroyed meanwhile.
    Item TakeOldest()
    {
        Item item;
        while (!item && !Queue.empty()) {
            item = std::move(Queue.front());
            Queue.pop_front();
        }
        return item;
    }
};

using ObjectPoolData = PoolData<std::shared_ptr<void>>;

struct SceneObjectPoolData : PoolData<Ref<SceneObject>> {
    std::string Key;
    Ref<SceneObject> Parent;
    Ref<SceneObject> Template;
    std::string CachedDisplayName;
};

// Shared, because a callback may clear the pool that is calling it.
using ScenePool = std::shared_ptr<SceneObjectPoolData>;

struct Pools {
    Ref<SceneObject> _root;
    // Scratch storage for `notify`, kept to reuse its capacity. It holds no entries between calls.
    std::vector<Ref<Component>> _poolableCache;
    std::unordered_map<std::type_index, ObjectPoolData> _objPools;
    OrderedMap<std::string, ScenePool> _sceneObjPools;
};

Pools& pools()
{
    static RunState<Pools> state;
    // Made on first use and again after being destroyed, but not during shutdown, when callers get
    // the state without a root.
    if (!state->_root && !Application::IsShuttingDown()) {
        state->_root = SceneObject::Create("---[PoolRoot]---");
        // `Preheat` does not deactivate its copies one by one. They are inactive because this root
        // above them is.
        state->_root->SetActive(false);
        state->_root->KeepAcrossScenes();
    }
    return *state;
}

ScenePool findPool(const std::string& key)
{
    const ScenePool* pool = pools()._sceneObjPools.Find(key);
    return pool ? *pool : nullptr;
}

/// Made anew if it was destroyed from outside.
Ref<SceneObject> holderOf(SceneObjectPoolData& pool)
{
    if (!pool.Parent)
        pool.Parent = SceneObject::Create(pool.CachedDisplayName, pools()._root);
    return pool.Parent;
}

// Keyed by instance id, so two templates of the same name get separate pools. For a pool that
// exists, only the limit can change.
ScenePool getOrCreatePool(const Ref<SceneObject>& original, int32_t maxCapacity)
{
    const std::string key = PoolSystem::GetPoolKey(original);
    ScenePool pool = findPool(key);
    if (!pool) {
        pool = pools()._sceneObjPools.Set(key, std::make_shared<SceneObjectPoolData>());
        pool->Key = key;
        pool->Template = original;
        pool->CachedDisplayName = original->Name().empty() ? key : original->Name();
        holderOf(*pool);
    }
    pool->Limit(maxCapacity);
    return pool;
}

void tag(const Ref<SceneObject>& copy, const std::string& key)
{
    // A copy may already have a tag, as when its template is itself a pooled copy. Overwriting the
    // key sends it back to this pool and not to the template's.
    SceneObjectExtension::GetOrAddComponent<SceneObjectPooledTag>(copy)->SetPoolKey(key);
}

void notify(const Ref<SceneObject>& object, void (IPoolable::*callback)())
{
    // Taken out of the cache for the duration, so that a nested notification gets a list of its own.
    std::vector<Ref<Component>> poolables = std::exchange(pools()._poolableCache, {});
    // Collected before any callback runs, because a callback may add or destroy components. The
    // second cast below skips those whose reference has become null.
    for (const auto& component : object->ComponentsInPlace())
        if (dynamic_cast<IPoolable*>(component.get()))
            poolables.emplace_back(component.get());

    for (const Ref<Component>& component : poolables)
        if (auto* poolable = dynamic_cast<IPoolable*>(component.Get()))
            (poolable->*callback)();

    poolables.clear();
    // A callback that throws skips this line. The cache then stays the empty list put there above,
    // and only its capacity is lost.
    pools()._poolableCache = std::move(poolables);
}

void moveUnder(const Ref<SceneObject>& object, const Ref<SceneObject>& parent)
{
    if (object->Parent() != parent)
        object->SetParent(parent, Keep::World);
}

// The template is needed only when nothing is parked, so a pool whose template was destroyed still
// hands out the copies it has left.
Ref<SceneObject> takeOut(const ScenePool& pool, const Ref<SceneObject>& parent)
{
    Ref<SceneObject> copy = pool->TakeOldest();
    if (copy) {
        moveUnder(copy, parent);
    } else if (pool->Template) {
        copy = Instantiate(pool->Template, parent);
        tag(copy, pool->Key);
    } else {
        Log::Error("[PoolSystem] 池'" + pool->CachedDisplayName + "'为空且没有模板，无法创建对象");
        return nullptr;
    }
    copy->SetName(pool->CachedDisplayName);
    copy->SetActive(true);
    // Activation can run the copy's own code, which may destroy it, so the reference is tested
    // again before the callbacks.
    if (copy)
        notify(copy, &IPoolable::OnGetFromPool);
    return copy;
}

void park(const ScenePool& pool, const Ref<SceneObject>& object)
{
    // Comes before deactivation and the move, so the callbacks still find the object where its
    // user left it.
    notify(object, &IPoolable::OnReturnToPool);
    SceneObjectExtension::SetActive(object, false);

    // The callbacks may have destroyed the object, or filled or cleared the pool.
    if (!object || pool->IsFull() || findPool(pool->Key) != pool) {
        SceneObjectExtension::Destroy(object);
        return;
    }
    moveUnder(object, holderOf(*pool));
    object->SetName(pool->CachedDisplayName);
    pool->Queue.push_back(object);
}

void refuseReturn(const Ref<SceneObject>& object, const std::string& reason)
{
    Log::Warning("[PoolSystem]归还失败：" + reason + "，直接销毁");
    object->Destroy();
}

// Goes by the queue and not by the holder's children, so a parked copy that was moved elsewhere is
// destroyed too. Copies in use are not in the queue and live on.
void destroyParked(const SceneObjectPoolData& pool)
{
    for (const Ref<SceneObject>& copy : pool.Queue)
        SceneObjectExtension::Destroy(copy);
    SceneObjectExtension::Destroy(pool.Parent);
}

// Uses `find` and not `[]`, because asking must not create a pool: a type without one has no room.
bool hasRoomFor(const std::type_info& type)
{
    const auto pool = pools()._objPools.find(type);
    return pool != pools()._objPools.end() && !pool->second.IsFull();
}

} // namespace

VELTRA_REGISTER(SceneObjectPooledTag)

std::string PoolSystem::GetPoolKey(const Ref<SceneObject>& original)
{
    return original ? std::to_string(original->InstanceId()) : std::string();
}

void PoolSystem::Preheat(const Ref<SceneObject>& original, int32_t count, int32_t maxCapacity)
{
    if (!original) {
        Log::Error("[PoolSystem] 预热失败：模板不能为空");
        return;
    }
    const ScenePool pool = getOrCreatePool(original, maxCapacity);
    // The number is taken once, before the loop: a count of 5 with 2 parked makes 3 copies. The
    // limit is not consulted, so with a limit of 3 the pool then holds 5, and returned objects are
    // destroyed until fewer than 3 are parked.
    for (int64_t missing = pool->MissingTo(count); missing > 0; --missing)
        tag(pool->Queue.emplace_back(Instantiate(original, holderOf(*pool))), pool->Key);
}

Ref<SceneObject> PoolSystem::Get(const Ref<SceneObject>& original, const Ref<SceneObject>& parent)
{
    if (original)
        return takeOut(getOrCreatePool(original, -1), parent);
    Log::Error("[PoolSystem] 获取失败：模板不能为空");
    return nullptr;
}

Ref<SceneObject> PoolSystem::Get(const std::string& poolKey, const Ref<SceneObject>& parent)
{
    if (const ScenePool pool = findPool(poolKey))
        return takeOut(pool, parent);
    Log::Error("[PoolSystem]池'" + poolKey + "'不存在，请先调用Preheat()注册");
    return nullptr;
}

void PoolSystem::Return(Ref<SceneObject> object)
{
    if (!object)
        return;
    const auto tag = object->GetComponent<SceneObjectPooledTag>();
    if (tag && !tag->PoolKey().empty())
        Return(tag->PoolKey(), object);
    else
        refuseReturn(object, "对象'" + object->Name() + "'缺少有效的" + TypeName<SceneObjectPooledTag>());
}

void PoolSystem::Return(const std::string& poolKey, Ref<SceneObject> object)
{
    if (!object || Application::IsShuttingDown())
        return;
    const ScenePool pool = findPool(poolKey);
    if (poolKey.empty())
        refuseReturn(object, "对象'" + object->Name() + "'的poolKey不能为空");
    else if (!pool)
        refuseReturn(object, "池'" + poolKey + "'不存在");
    else if (pool->IsFull())
        object->Destroy();
    else
        park(pool, object);
}

void PoolSystem::Clear(const std::string& poolKey)
{
    if (const ScenePool pool = findPool(poolKey)) {
        // Out of the map first, so code that runs while the copies are destroyed no longer finds
        // this pool. The local pointer keeps its data alive until then.
        pools()._sceneObjPools.Remove(poolKey);
        destroyParked(*pool);
    }
}

void PoolSystem::ClearAll()
{
    // The pools are detached before the walk, so a pool that a dying object creates goes into the
    // new map and does not disturb the loop.
    for (const auto& [key, pool] : std::exchange(pools()._sceneObjPools, {}))
        destroyParked(*pool);
    std::exchange(pools()._objPools, {});
}

void PoolSystem::preheatPlain(const std::type_info& type, int32_t count, int32_t maxCapacity,
                              std::shared_ptr<void> (*make)())
{
    // A constructor may open a pool for another type. The reference survives that, as
    // `unordered_map` does not move its elements when it grows.
    ObjectPoolData& pool = pools()._objPools[type];
    pool.Limit(maxCapacity);
    for (int64_t missing = pool.MissingTo(count); missing > 0; --missing)
        pool.Queue.push_back(make());
}

std::shared_ptr<void> PoolSystem::takePlain(const std::type_info& type)
{
    // `[]` creates a missing pool, without a limit. This is why an object can be parked after a
    // mere `Get` of its type, with no preheating.
    return pools()._objPools[type].TakeOldest();
}

void PoolSystem::returnPlain(const std::type_info& type, std::shared_ptr<void> object, IPoolable* poolable)
{
    // Without room the object is about to be dropped, so it gets no callback.
    if (poolable && hasRoomFor(type))
        poolable->OnReturnToPool();
    // Asked again, because the callback may have filled or cleared the pool.
    if (hasRoomFor(type))
        pools()._objPools[type].Queue.push_back(std::move(object));
}

void PoolSystem::clearPlain(const std::type_info& type)
{
    // Out of the map before its objects die: their destructors may use the pools.
    const auto cleared = pools()._objPools.extract(type);
}

} // namespace Veltra::Core
