#include "Core/Manager/Singleton.h"

#include "Core/Async/ScopeGuard.h"
#include "Core/Manager/SingletonLifecycle.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"

namespace Veltra::Core {

SingletonBase& SingletonSlot::Get(std::shared_ptr<SingletonBase> (*make)(), void (*destroyCallback)())
{
    if (SingletonBase* ready = _ready)
        return *ready;

    const std::lock_guard guard(Locker);
    if (_instance)
        return *_instance;

    SingletonBase& made = *_allMade.emplace_back(make());
    _instance = &made;
    const auto publish = ScopeGuard::Lock(nullptr, [this] { _ready = _instance; });
    made.Initialize();
    SingletonLifecycle::OnInstanceCreated().CallIfSet(typeid(made), destroyCallback);
    return made;
}

bool SingletonSlot::HasInstance()
{
    const std::lock_guard guard(Locker);
    return _instance != nullptr;
}

void SingletonSlot::Destroy()
{
    const std::lock_guard guard(Locker);
    if (!_instance)
        return;

    SingletonBase& old = *_instance;
    _ready = nullptr;
    const auto clear = ScopeGuard::Lock(nullptr, [this] { _instance = nullptr; });
    try {
        old.Dispose();
    } catch (const std::exception& error) {
        Log::Error(Format("[Singleton]{0} Dispose Error: {1}", TypeName(typeid(old)), error));
    }
}

} // namespace Veltra::Core
