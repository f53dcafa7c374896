#pragma once

#include "Engine/Base/RunState.h"
#include "Engine/Host/Application.h"
#include "Engine/Scene/Scene.h"

namespace Veltra::Core {

/// The base of a service that must be a component: `class AudioMgr : public SingletonComponent<AudioMgr>`. The first
/// one to wake is the instance, and its object survives scene loads; any other destroys its whole object.
/// Main thread only.
template <class T>
class SingletonComponent : public Component {
public:
    /// The instance; else the first `T` on an active object; else a new one on an object named after the type.
    /// To keep it beyond the frame, keep a `Ref`.
    ///
    /// Once shutdown has destroyed the instance, this answers an idle one outside the scene, so that any
    /// `OnDestroy` may still unregister itself.
    static T& I()
    {
        if (!_slot->Instance)
            _slot->Instance = Application::IsShuttingDown() ? makeIdle() : findOrMake();
        return *_slot->Instance;
    }

protected:
    /// Runs once, when the component wakes as the instance.
    virtual void Initialize() {}

    void OnWake() override
    {
        Owner()->KeepAcrossScenes();
        if (_slot->Instance && _slot->Instance.Get() != this) {
            Owner()->Destroy();
            return;
        }
        _slot->Instance = static_cast<T*>(this);
        Initialize();
    }

private:
    struct Slot {
        Ref<T> Instance;
        std::shared_ptr<T> Idle;
    };

    static Ref<T> findOrMake()
    {
        const Ref<T> found = Scene::FindFirst<T>();
        return found ? found : SceneObject::Create(TypeName<T>())->template AddComponent<T>();
    }

    static Ref<T> makeIdle()
    {
        _slot->Idle = std::make_shared<T>();
        return _slot->Idle.get();
    }

    static inline RunState<Slot> _slot;
};

} // namespace Veltra::Core
