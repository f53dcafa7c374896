#include "Core/Manager/FrameLoopMgr.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(FrameLoopMgr)

void FrameLoopMgr::Init()
{
    VLOG_ORANGE("【FrameLoopMgr】初始化成功");
    updateEvent.Clear();
    lateUpdateEvent.Clear();
    fixedUpdateEvent.Clear();
}

Routine FrameLoopMgr::StartRoutineExt(const void* owner, Routine routine)
{
    const Routine handle = StartCor(std::move(routine));
    std::vector<Routine>& filed = routineDic[owner];
    std::erase_if(filed, [](const Routine& other) { return !other.IsRunning(); });
    return filed.emplace_back(handle);
}

void FrameLoopMgr::StopRoutineExt(const void* owner, Routine handle)
{
    const auto filed = routineDic.find(owner);
    if (filed == routineDic.end())
        return;
    std::erase(filed->second, handle);
    handle.Stop();
}

void FrameLoopMgr::StopAllRoutine(const void* owner)
{
    if (const auto filed = routineDic.extract(owner))
        for (const Routine& routine : filed.mapped())
            routine.Stop();
}

void FrameLoopMgr::StopAllRoutine()
{
    routineDic.clear();
    StopAllRoutines();
}

} // namespace Veltra::Core
