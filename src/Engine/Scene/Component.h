#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Routine.h"
#include "Engine/Base/Fields.h"
#include "Engine/Base/Ref.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// Declares, inside a component class and after the fields it names, its direct base and the fields that
/// templates set, clips animate and `Instantiate` copies. Its .cpp file then says `VELTRA_REGISTER(Type)`
/// (ComponentRegistry.h). Every class between it and `Component` that has or inherits fields needs one.
#define VELTRA_COMPONENT(Type, Base, ...)                                                                              \
    [[maybe_unused]] friend Type* NearestDescribed(Type* self)                                                         \
    {                                                                                                                  \
        return self;                                                                                                   \
    }                                                                                                                  \
    VELTRA_FIELDS(Type, (Base), __VA_ARGS__)

namespace Veltra {

class Component;
class SceneObject;
class Transform;

namespace Detail {

class World;

/// What copying needs to know of a component's class.
struct ComponentClass {
    std::shared_ptr<Component> (*Make)();
    /// The class itself, or its nearest base with a `VELTRA_COMPONENT`.
    const std::type_info* Described;
};

template <class T>
const ComponentClass& ClassOf()
{
    static const ComponentClass described{[]() -> std::shared_ptr<Component> { return std::make_shared<T>(); },
                                          &typeid(decltype(*NearestDescribed(static_cast<T*>(nullptr))))};
    return described;
}

} // namespace Detail

/// Behaviour on a scene object, made by `SceneObject::AddComponent` or a template, and owned by its object.
/// Its constructor takes nothing and touches no scene; set-up belongs in `OnWake`.
///
/// The callbacks come in this order: `OnWake` (once, when the object is first active, enabled or not), `OnEnable`,
/// `OnStart` (once, before the first per-frame callback), the per-frame ones, `OnDisable`, `OnDestroy` (only after
/// an `OnWake`). An exception from any of them is logged and goes no further.
class Component : public Object {
public:
    /// The object that it is on.
    const Ref<SceneObject>& Owner() const { return _owner; }
    Ref<Transform> GetTransform() const;

    /// The name of its object.
    const std::string& Name() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Between `OnEnable` and `OnDisable`: enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Removes it from its object at the end of the frame, or of the frame `delay` scaled seconds from now.
    void Destroy(float delay = 0);
    void DestroyNow();

    /// Cancelled once it has been destroyed.
    CancellationToken DestructionToken();

    /// Runs the routine's first step and returns it as its own handle. On an inactive object it logs an error
    /// and runs nothing.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Runs `OnFieldsChanged`. Whoever writes fields through their `TypeInfo` calls this afterwards.
    void NotifyFieldsChanged();

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    // These four come only after `OnWake`.
    /// The object, or one of its ancestors, has a new parent.
    virtual void OnParentChanged() {}
    /// A direct child came, went, changed its place among its siblings or its own active flag.
    virtual void OnChildrenChanged() {}
    /// The size or the pivot of the object's rectangle changed.
    virtual void OnRectChanged() {}
    /// A clip wrote declared fields without going through their setters.
    virtual void OnFieldsChanged() {}

private:
    friend SceneObject;
    friend Transform;
    friend Detail::World;
    friend class ComponentRegistry;

    enum Tick : uint8_t { UpdateTick, LateTick, FixedTick, TickCount };
    static constexpr size_t NotListed = ~size_t{0};

    // Override these three like the others. They are private because the defaults take the component off the
    // frame loop's lists, which is why one without a per-frame callback costs nothing per frame.
    virtual void OnUpdate() { declineTick(UpdateTick); }
    virtual void OnLateUpdate() { declineTick(LateTick); }
    virtual void OnFixedUpdate() { declineTick(FixedTick); }

    void declineTick(Tick tick);
    void followActivity();
    void sendDestroy();
    void bury();
    void send(void (Component::*callback)());

    [[maybe_unused]] friend Component* NearestDescribed(Component* self) { return self; }

    Ref<SceneObject> _owner;
    const Detail::ComponentClass* _class = nullptr;
    std::vector<Routine> _routines;
    std::optional<CancellationSource> _destruction;
    std::array<size_t, TickCount> _tickSlot{NotListed, NotListed, NotListed};
    std::array<bool, TickCount> _wantsTick{true, true, true};
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isDestroying = false;
};

} // namespace Veltra
