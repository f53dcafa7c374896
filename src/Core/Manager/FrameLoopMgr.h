#pragma once

#include "Core/Manager/SingletonComponent.h"

#include <unordered_map>
#include <vector>

namespace Veltra::Core {

/// Lets plain objects take part in the frame loop and run routines. Main thread only.
///
/// The listener lists are `DelegateList`s: a change shows from the next frame, and an exception from one listener
/// keeps the later ones from running in that frame.
class FrameLoopMgr : public SingletonComponent<FrameLoopMgr> {
public:
    /// Drops the update, late-update and fixed-step listeners, but not the pause listeners or the routines.
    void Init();

    void AddUpdateListener(Action<> action) { updateEvent.Add(std::move(action)); }
    void RemoveUpdateListener(const Action<>& action) { updateEvent.Remove(action); }

    void AddLateUpdateListener(Action<> action) { lateUpdateEvent.Add(std::move(action)); }
    void RemoveLateUpdateListener(const Action<>& action) { lateUpdateEvent.Remove(action); }

    void AddFixedUpdateListener(Action<> action) { fixedUpdateEvent.Add(std::move(action)); }
    void RemoveFixedUpdateListener(const Action<>& action) { fixedUpdateEvent.Remove(action); }

    /// The listener hears true on a pause and false on the resume.
    void AddApplicationPauseListener(Action<bool> action) { applicationPauseEvent.Add(std::move(action)); }
    void RemoveApplicationPauseListener(const Action<bool>& action) { applicationPauseEvent.Remove(action); }

    Routine StartCor(Routine routine) { return StartRoutine(std::move(routine)); }
    Routine StartRoutineExt(Routine routine) { return StartCor(std::move(routine)); }
    /// Files the routine under `owner`, of which only the address counts.
    Routine StartRoutineExt(const void* owner, Routine routine);

    void StopCor(const Routine& handle) { handle.Stop(); }
    void StopRoutineExt(const Routine& handle) { StopCor(handle); }
    /// Does nothing unless `owner` has filed a routine, this one or another.
    void StopRoutineExt(const void* owner, Routine handle);

    void StopAllRoutine(const void* owner);
    /// Also those without an owner, such as the scene loads of `SceneMgr`.
    void StopAllRoutine();

private:
    void OnUpdate() override { updateEvent(); }
    void OnLateUpdate() override { lateUpdateEvent(); }
    void OnFixedUpdate() override { fixedUpdateEvent(); }
    void OnPause(bool isPaused) override { applicationPauseEvent(isPaused); }

    DelegateList<> updateEvent;
    DelegateList<> lateUpdateEvent;
    DelegateList<> fixedUpdateEvent;
    DelegateList<bool> applicationPauseEvent;
    std::unordered_map<const void*, std::vector<Routine>> routineDic;
};

} // namespace Veltra::Core
