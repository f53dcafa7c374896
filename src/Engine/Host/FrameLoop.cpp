/*
 * Runs the engine frame by frame: `Run` measures real time and calls `Step`, which sets the clock,
 * runs hooks and posted work, and then goes through the phases. The loop's settings belong to the
 * run, while the table of systems is static and serves later runs too.
 */
#include "Engine/Host/FrameLoop.h"

#include "Engine/Async/Threads.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/Application.h"
#include "Engine/Scene/World.h"

#include <chrono>
#include <map>
#include <thread>

namespace Veltra {
namespace {

/// After a stall the game slows down for a moment rather than leap ahead.
constexpr float LongestFrameSeconds = 1.0f / 3;

struct LoopState {
    int32_t TargetFrameRate = 30;
    int32_t RenderInterval = 1;
    double LastFixedStep = 0;
    bool IsInFrame = false;
};
RunState<LoopState> loop;

// Systems with equal orders run in the order in which they registered. The table is local to the
// function so that static `FrameSystem` objects can fill it before `main`.
std::multimap<int32_t, void (*)()>& systemsOf(FramePhase phase)
{
    static std::multimap<int32_t, void (*)()> byPhase[FramePhaseCount];
    return byPhase[static_cast<size_t>(phase)];
}

void runPhase(FramePhase phase)
{
    Detail::ResumeWaits(phase);
    Detail::World::I().RunComponents(phase);
    for (const auto& [order, run] : systemsOf(phase))
        RunGuarded(run);
}

void runFixedSteps()
{
    // The step time advances by whole steps, so the remainder carries over. With a `FixedDelta` of
    // 0.02, a clock that moves from 0 to 0.05 runs two steps and leaves 0.01 for the next frame.
    while (Time::HasReached(Clock::Scaled, loop->LastFixedStep + Time::FixedDelta)) {
        loop->LastFixedStep += Time::FixedDelta;
        runPhase(FramePhase::FixedUpdate);
    }
}

} // namespace

FrameSystem::FrameSystem(FramePhase phase, void (*run)(), int32_t order)
{
    systemsOf(phase).emplace(order, run);
}

void FrameLoop::Step(float seconds)
{
    if (std::exchange(loop->IsInFrame, true))
        throw InvalidOperationError("A frame is already running.");
    Detail::World& world = Detail::World::I();

    Time::beginFrame(seconds);
    Application::RunStartupHooks();
    Detail::RunPostedWork();
    runPhase(FramePhase::Input);
    runFixedSteps();
    runPhase(FramePhase::Update);
    runPhase(FramePhase::Animation);
    runPhase(FramePhase::LateUpdate);
    world.DestroyWhatIsDue();
    runPhase(FramePhase::Layout);
    if (Time::FrameCount() % loop->RenderInterval == 0)
        runPhase(FramePhase::Render);
    runPhase(FramePhase::EndOfFrame);
    // Takes what has become due since the first pass, during the last phases.
    world.DestroyWhatIsDue();
    Detail::TaskState::DropAbandonedFrames();
    world.FreeTheDestroyed();

    loop->IsInFrame = false;
}

void FrameLoop::Run()
{
    using Seconds = std::chrono::duration<double>;
    auto previous = std::chrono::steady_clock::now();
    while (!Application::IsQuitRequested()) {
        const auto began = std::chrono::steady_clock::now();
        // Measured from start to start, so the sleep counts too. The first frame lasts almost
        // nothing, and a stall of 2 seconds is passed on as a third of one.
        Step(std::min(static_cast<float>(Seconds(began - previous).count()), LongestFrameSeconds));
        previous = began;
        // At 30 frames a second this waits until about 33 ms after the frame began; a frame that
        // took longer goes straight on.
        if (loop->TargetFrameRate > 0)
            std::this_thread::sleep_until(began + Seconds(1.0 / loop->TargetFrameRate));
    }
}

int32_t FrameLoop::TargetFrameRate()
{
    return loop->TargetFrameRate;
}

void FrameLoop::SetTargetFrameRate(int32_t framesPerSecond)
{
    loop->TargetFrameRate = framesPerSecond;
}

int32_t FrameLoop::RenderInterval()
{
    return loop->RenderInterval;
}

void FrameLoop::SetRenderInterval(int32_t frames)
{
    // At least 1, since `Step` divides the frame count by it.
    loop->RenderInterval = std::max(frames, 1);
}

} // namespace Veltra
