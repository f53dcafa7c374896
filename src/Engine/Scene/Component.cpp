/*
 * Turns a component's flags into callbacks. SetEnabled, the owner's changes of activity and
 * destruction all end in followActivity, which compares what the flags now call for with what the
 * component was last told and sends the difference. Destruction has two halves: sendDestroy lets
 * the component hear of its end, then bury marks it dead and hands it to the World.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

namespace Veltra {

Ref<Transform> Component::GetTransform() const
{
    return _owner->GetTransform();
}

const std::string& Component::Name() const
{
    return _owner->Name();
}

void Component::SetEnabled(bool isEnabled)
{
    if (std::exchange(_isEnabled, isEnabled) != isEnabled)
        followActivity();
}

void Component::Destroy(float delay)
{
    Detail::World::I().DestroyLater({this, &Component::DestroyNow}, delay);
}

void Component::DestroyNow()
{
    if (_isDestroying)
        return;
    if (_owner->GetTransform() == this)
        throw InvalidOperationError("A transform goes only with its object.");
    sendDestroy();
    // The callbacks may have destroyed the owner, and with it this component; it is then buried
    // already.
    if (!IsDestroyed()) {
        bury();
        _owner->removeComponent(*this);
        Detail::World::I().CancelTokensOfTheBuried();
    }
}

CancellationToken Component::DestructionToken()
{
    if (!_destruction)
        _destruction.emplace();
    // A source first made after the burial was not there to be handed over, so it is cancelled
    // here.
    if (IsDestroyed())
        _destruction->Cancel();
    return _destruction->Token();
}

Routine Component::StartRoutine(Routine routine)
{
    if (!routine || routine._body->IsStarted)
        throw ArgumentError("A routine can be started once.");
    if (_isDestroying || !_owner->IsActiveInHierarchy()) {
        Log::Error("A routine of " + TypeName(typeid(*this)) + " was not started: its object is not active.");
        return {};
    }
    std::erase_if(_routines, [](const Routine& older) { return !older.IsRunning(); });
    // Listed and marked before its first step runs, so that a StopAllRoutines inside that step
    // reaches it and a second start of it throws.
    _routines.push_back(routine);
    routine._body->IsStarted = true;
    routine._body->State->Resume();
    return routine;
}

void Component::StopAllRoutines()
{
    for (const Routine& routine : std::exchange(_routines, {}))
        routine.Stop();
}

void Component::NotifyFieldsChanged()
{
    send(&Component::OnFieldsChanged);
}

void Component::declineTick(Tick tick)
{
    _wantsTick[tick] = false;
    Detail::World::I().Unlist(*this, tick);
}

/// Brings the callbacks in line with the flags. Each callback may change the flags again, so they are read anew.
void Component::followActivity()
{
    const auto isActive = [this] { return !_isDestroying && _owner->IsActiveInHierarchy(); };

    // Disabling the component alone leaves its routines running; only an inactive object or
    // destruction stops them.
    if (!isActive())
        StopAllRoutines();
    else if (!std::exchange(_isAwake, true))
        send(&Component::OnWake);

    // Read after OnWake: if that calls SetEnabled(false), shouldLive is false here, equals
    // _isLive, and no OnEnable is sent.
    const bool shouldLive = _isEnabled && isActive();
    if (std::exchange(_isLive, shouldLive) == shouldLive)
        return;
    Detail::World::I().FollowLiveness(*this);
    send(shouldLive ? &Component::OnEnable : &Component::OnDisable);
}

void Component::sendDestroy()
{
    if (std::exchange(_isDestroying, true))
        return;
    // With _isDestroying set, this stops the routines and sends a live component its OnDisable
    // ahead of OnDestroy.
    followActivity();
    send(&Component::OnDestroy);
}

void Component::bury()
{
    markDestroyed();
    Detail::World::I().Bury(*this, _destruction);
}

void Component::send(void (Component::*callback)())
{
    if (_isAwake && !IsDestroyed())
        RunGuarded([&] { (this->*callback)(); });
}

} // namespace Veltra
