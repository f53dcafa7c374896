#pragma once

#include "Core/Manager/FrameLoopMgr.h"

/// Short forms of the listener operations of `FrameLoopMgr::I()`.
namespace Veltra::Core::FrameLoopExtension {

inline void OnUpdate(Action<> action)
{
    FrameLoopMgr::I().AddUpdateListener(std::move(action));
}

inline void RemoveUpdate(const Action<>& action)
{
    FrameLoopMgr::I().RemoveUpdateListener(action);
}

inline void OnLateUpdate(Action<> action)
{
    FrameLoopMgr::I().AddLateUpdateListener(std::move(action));
}

inline void RemoveLateUpdate(const Action<>& action)
{
    FrameLoopMgr::I().RemoveLateUpdateListener(action);
}

inline void OnFixedUpdate(Action<> action)
{
    FrameLoopMgr::I().AddFixedUpdateListener(std::move(action));
}

inline void RemoveFixedUpdate(const Action<>& action)
{
    FrameLoopMgr::I().RemoveFixedUpdateListener(action);
}

} // namespace Veltra::Core::FrameLoopExtension
