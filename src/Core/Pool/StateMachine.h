#pragma once

#include "Core/Pool/Blackboard.h"
#include "Core/Pool/PoolSystem.h"
#include "Core/Pool/StateBase.h"

namespace Veltra::Core {

/// States under integer types, one of them current at a time. A state may change the state from any of its callbacks,
/// and an exception from one reaches the caller. Main thread only, except for the blackboard and for subscribing.
///
/// Get a machine from `PoolSystem::Get<StateMachine>()` or `std::make_shared`; it then stays alive while it is calling
/// a state. One that is simply dropped calls no `OnExit` or `OnDestroy`.
class StateMachine : public Blackboard, public std::enable_shared_from_this<StateMachine> {
public:
    static constexpr int32_t NoState = -1;

    /// Listeners that take the old and the new state type. Any thread may add and remove.
    class ChangeEvent {
    public:
        void Add(Action<int32_t, int32_t> listener);
        void Remove(const Action<int32_t, int32_t>& listener);

    private:
        friend StateMachine;

        void raise(int32_t oldType, int32_t newType);
        void clear();

        std::recursive_mutex _lock;
        DelegateList<int32_t, int32_t> _listeners;
    };

    /// Raised after each change that `ChangeState` makes.
    ChangeEvent OnStateChanged;

    ~StateMachine();

    /// The owner must outlive the states. Throws `ArgumentError` for null.
    void Init(IStateMachineOwner* _owner);

    /// Registers a `T` from its pool; false when the type is taken.
    template <std::derived_from<StateBase> T>
    bool AddState(int32_t stateType)
    {
        return addState(stateType, fromPool<T>);
    }

    /// False, with nothing done, when the type is the current one, unless `isSameState` asks to enter it anew. For a
    /// type that is not registered it leaves the current state all the same, and throws `InvalidOperationError`.
    bool ChangeState(int32_t newStateType, bool isSameState = false);

    /// The same, but a type that is not registered is added as a `T`.
    template <std::derived_from<StateBase> T>
    bool ChangeState(int32_t newStateType, bool isSameState = false)
    {
        return changeState(newStateType, isSameState, fromPool<T>);
    }

    /// Leaves the state first when it is current. Answers whether it was registered.
    bool RemoveState(int32_t stateType, bool destroy = true);

    bool HasState(int32_t stateType) const { return stateDic.Contains(stateType); }
    bool TryGetState(int32_t stateType, std::shared_ptr<StateBase>& state) const;
    std::shared_ptr<StateBase> CurrentState() const { return currState; }
    int32_t CurrStateType() const { return _currStateType; }

    /// Leaves the current state, then destroys and unregisters them all.
    void Stop();
    /// Stops, forgets the owner and the subscribers, and returns the machine to its pool. The blackboard stays.
    void Destroy();

private:
    using MakeState = std::shared_ptr<StateBase> (*)();

    template <class T>
    static std::shared_ptr<StateBase> fromPool()
    {
        return PoolSystem::Get<T>();
    }

    bool addState(int32_t stateType, MakeState make);
    bool changeState(int32_t newStateType, bool isSameState, MakeState make);
    void enter(int32_t stateType, std::shared_ptr<StateBase> state);
    void leaveCurrent();
    void startFrameCalls(std::shared_ptr<StateBase> state);
    void stopFrameCalls();

    std::shared_ptr<StateBase> currState;
    IStateMachineOwner* owner = nullptr;
    int32_t _currStateType = NoState;
    OrderedMap<int32_t, std::shared_ptr<StateBase>> stateDic;

    /// Whether the current state is still owed its `OnExit`.
    bool _isEntered = false;
    /// The current state once its `OnEnter` has returned. Its frame listeners watch this, and end with it.
    std::shared_ptr<std::shared_ptr<StateBase>> _running;
    Action<> _onUpdate, _onLateUpdate, _onFixedUpdate;
};

} // namespace Veltra::Core
