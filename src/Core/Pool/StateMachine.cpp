/*
 * Keeps a table of registered states, makes one of them current and ties its per-frame callbacks
 * to the frame loop while it stays so. A change leaves the old state, enters the new one, starts
 * its frame calls and then raises the event. State callbacks may call back into the machine, so
 * the shared fields are checked again after them: `_isEntered` tells that an `OnExit` is still
 * due, `_running` that frame calls are connected.
 */
#include "Core/Pool/StateMachine.h"

#include "Core/Extension/FrameLoopExtension.h"
#include "Core/Logger/VLogger.h"

namespace Veltra::Core {
namespace {

void logStep(const StateBase& state, std::string_view step)
{
    VLOG_WARNING(Format("[{0}]: {1}", TypeName(typeid(state)), step));
}

} // namespace

void StateMachine::ChangeEvent::Add(Action<int32_t, int32_t> listener)
{
    const std::lock_guard guard(_lock);
    _listeners.Add(std::move(listener));
}

void StateMachine::ChangeEvent::Remove(const Action<int32_t, int32_t>& listener)
{
    const std::lock_guard guard(_lock);
    _listeners.Remove(listener);
}

void StateMachine::ChangeEvent::raise(int32_t oldType, int32_t newType)
{
    std::unique_lock guard(_lock);
    // Listeners are called from a copy, outside the lock, so one that adds or removes listeners
    // affects the next raise and not this one.
    const auto listeners = _listeners;
    guard.unlock();
    listeners(oldType, newType);
}

void StateMachine::ChangeEvent::clear()
{
    const std::lock_guard guard(_lock);
    _listeners.Clear();
}

StateMachine::~StateMachine()
{
    stopFrameCalls();
}

void StateMachine::Init(IStateMachineOwner* _owner)
{
    if (!_owner)
        throw ArgumentError("Owner cannot be null (Parameter '_owner')");
    owner = _owner;
}

bool StateMachine::ChangeState(int32_t newStateType, bool isSameState)
{
    return changeState(newStateType, isSameState, nullptr);
}

bool StateMachine::RemoveState(int32_t stateType, bool destroy)
{
    // Keeps the machine alive should a callback drop the last outside reference. For a machine
    // that no `shared_ptr` owns, the pin is null, where `shared_from_this` would throw.
    const auto pin = weak_from_this().lock();
    if (stateType == _currStateType)
        leaveCurrent();

    // Looked up only after leaving, because the `OnExit` may have removed the state already.
    std::shared_ptr<StateBase> state;
    if (!TryGetState(stateType, state))
        return false;
    // Unregistered before `OnDestroy`, so that callback finds the type free. The local pointer
    // keeps the state alive through it.
    stateDic.Remove(stateType);
    if (destroy)
        state->OnDestroy();
    return true;
}

bool StateMachine::TryGetState(int32_t stateType, std::shared_ptr<StateBase>& state) const
{
    const auto* found = stateDic.Find(stateType);
    state = found ? *found : nullptr;
    return found != nullptr;
}

void StateMachine::Stop()
{
    const auto pin = weak_from_this().lock();
    leaveCurrent();
    // Walks a copy, because `RemoveState` shrinks the table.
    for (const auto& [stateType, state] : OrderedMap(stateDic))
        RemoveState(stateType);
}

void StateMachine::Destroy()
{
    const auto pin = weak_from_this().lock();
    Stop();
    owner = nullptr;
    // The pool may drop the machine here if it has no room. The pin keeps it alive for the line
    // that follows.
    PoolSystem::Return(pin);
    OnStateChanged.clear();
}

bool StateMachine::addState(int32_t stateType, MakeState make)
{
    if (HasState(stateType))
        return false;
    const auto pin = weak_from_this().lock();
    const std::shared_ptr<StateBase> state = make();
    state->OnCreate(owner, stateType, this);
    // Registered after `OnCreate` returns, so one that throws leaves the type unregistered.
    stateDic.Set(stateType, state);
    return true;
}

bool StateMachine::changeState(int32_t newStateType, bool isSameState, MakeState make)
{
    // Read before leaving, which resets the field to `NoState`. A change from 1 to 2 thus raises
    // (1, 2), and entering 1 anew raises (1, 1).
    const int32_t oldType = _currStateType;
    if (newStateType == oldType && !isSameState)
        return false;

    const auto pin = weak_from_this().lock();
    leaveCurrent();
    // The new state's `OnCreate` may have entered another one.
    if (make && addState(newStateType, make))
        leaveCurrent();
    std::shared_ptr<StateBase> state;
    if (!TryGetState(newStateType, state))
        throw InvalidOperationError(
            Format("State {0} not found. Call AddState<T>() first or use generic ChangeState<T>().", newStateType));

    enter(newStateType, std::move(state));
    OnStateChanged.raise(oldType, newStateType);
    return true;
}

void StateMachine::enter(int32_t stateType, std::shared_ptr<StateBase> state)
{
    // The fields are set before `OnEnter`, so a change made from inside it finds this state
    // current and calls its `OnExit`.
    _currStateType = stateType;
    currState = state;
    _isEntered = true;
    logStep(*state, "OnEnter");
    state->OnEnter();

    // From inside `OnEnter` the state may have been left, or left and entered again.
    if (currState == state && !_running)
        startFrameCalls(state);
}

// Say state 1 is current and its `OnExit` changes to state 2. The flag is already down, so the
// nested call does not exit 1 again; it enters 2 and raises the flag, and the loop here then
// leaves 2 as well.
void StateMachine::leaveCurrent()
{
    // A loop, because an `OnExit` may enter another state, which must be left in turn.
    while (std::exchange(_isEntered, false)) {
        const std::shared_ptr<StateBase> state = currState;
        // Stopped first, so the state gets no frame callback once its `OnExit` has begun.
        stopFrameCalls();
        logStep(*state, "OnExit");
        try {
            state->OnExit();
        } catch (...) {
            // A state that fails to leave stays current, so it keeps its frames.
            if (currState == state && !std::exchange(_isEntered, true))
                startFrameCalls(state);
            throw;
        }
    }
    currState = nullptr;
    _currStateType = NoState;
}

// The outer pointer is new for each entry. When the same state object is entered again, listeners
// left from the earlier entry still find theirs expired and do nothing.
void StateMachine::startFrameCalls(std::shared_ptr<StateBase> state)
{
    // A frame's relay walks the listeners as they stood when it began, so the state may have been left since, and the
    // machine dropped.
    _running = std::make_shared<std::shared_ptr<StateBase>>(std::move(state));
    const auto whileCurrent = [this](void (StateBase::*callback)()) {
        // Only weak references are captured, so the frame loop keeps neither a dropped machine nor
        // its state alive.
        return [running = std::weak_ptr(_running), machine = weak_from_this(), callback] {
            const auto pin = machine.lock();
            // The lock holds the state for the length of the call, even if the callback leaves or
            // removes it.
            if (const auto current = running.lock())
                (current->get()->*callback)();
        };
    };
    // Each delegate is stored as well as registered, because removal needs the same one.
    FrameLoopExtension::OnUpdate(_onUpdate = whileCurrent(&StateBase::OnUpdate));
    FrameLoopExtension::OnLateUpdate(_onLateUpdate = whileCurrent(&StateBase::OnLateUpdate));
    FrameLoopExtension::OnFixedUpdate(_onFixedUpdate = whileCurrent(&StateBase::OnFixedUpdate));
}

void StateMachine::stopFrameCalls()
{
    // Clearing `_running` expires what the listeners watch, and makes a second call do nothing.
    if (!std::exchange(_running, nullptr))
        return;
    FrameLoopExtension::RemoveUpdate(std::exchange(_onUpdate, nullptr));
    FrameLoopExtension::RemoveLateUpdate(std::exchange(_onLateUpdate, nullptr));
    FrameLoopExtension::RemoveFixedUpdate(std::exchange(_onFixedUpdate, nullptr));
}

} // namespace Veltra::Core
