#pragma once

#include <cstddef>
#include <cstdint>

namespace Veltra {

/// The parts of a frame, in order. In each, the waits on it end first, then the components run, then the systems.
enum class FramePhase {
    Input,       ///< work posted from other threads has run; events and network answers arrive
    FixedUpdate, ///< once for each fixed step that is due, so not in every frame
    Update,
    Animation, ///< tweens, clips, particles
    LateUpdate,
    Layout, ///< what was destroyed in this frame is gone; layouts and meshes are brought up to date
    Render, ///< skipped in the frames that the rendering interval leaves out
    EndOfFrame,
};

inline constexpr size_t FramePhaseCount = static_cast<size_t>(FramePhase::EndOfFrame) + 1;

/// As a static object, makes a part of the engine run in every frame. Lower orders run first within a phase.
///
///     const FrameSystem tweens{FramePhase::Animation, [] { if (auto* all = state.IfMade()) all->Advance(); }};
struct FrameSystem {
    FrameSystem(FramePhase phase, void (*run)(), int32_t order = 0);
};

/// The only loop. An exception from anything that it calls is logged, and the frame goes on.
class FrameLoop {
public:
    /// Runs one frame that lasts `seconds`. Throws `InvalidOperationError` when called from inside a frame.
    static void Step(float seconds = 1.0f / 60);

    /// Runs frames in real time until `Application::Quit`.
    static void Run();

    /// Frames a second that `Run` keeps to; 0 or less for no limit. It starts as 30.
    static int32_t TargetFrameRate();
    static void SetTargetFrameRate(int32_t framesPerSecond);

    /// Only every n-th frame is drawn.
    static int32_t RenderInterval();
    static void SetRenderInterval(int32_t frames);
};

} // namespace Veltra
