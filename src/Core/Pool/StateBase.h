#pragma once

#include <cstdint>
#include <memory>

namespace Veltra::Core {

class StateMachine;

/// Marks whatever owns a `StateMachine`.
class IStateMachineOwner {
public:
    virtual ~IStateMachineOwner() = default;
};

/// The base of the states of a `StateMachine`. The three per-frame callbacks come while the state is current.
class StateBase : public std::enable_shared_from_this<StateBase> {
public:
    virtual ~StateBase() = default;

    /// When the machine registers the state. An override calls this one.
    virtual void OnCreate(IStateMachineOwner* _owner, int32_t _stateType, StateMachine* _machine)
    {
        owner = _owner;
        stateType = _stateType;
        stateMachine = _machine;
    }

    /// When the state is removed with destruction, or the machine stops.
    virtual void OnDestroy() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}

protected:
    int32_t stateType = 0;
    /// These two are good while the state is registered.
    IStateMachineOwner* owner = nullptr;
    StateMachine* stateMachine = nullptr;
};

} // namespace Veltra::Core
