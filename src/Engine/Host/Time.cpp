/*
 * Keeps the run's clocks in one shared state. `beginFrame` moves the frame clocks, which stand
 * still between its calls, while the real and wall clocks are read from the machine until
 * `UseManualClock` switches both to a sum of added seconds. That sum grows with each frame even
 * before the switch.
 */
#include "Engine/Host/Time.h"

#include "Engine/Base/RunState.h"
#include "Engine/Host/Application.h"

#include <chrono>
#include <cmath>

namespace Veltra {
namespace {

struct Clocks {
    double Scaled = 0;
    double Unscaled = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    int64_t FrameCount = 0;

    const std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
    std::atomic<bool> IsManual = false;
    std::atomic<double> ManualReal = 0;
    std::atomic<int64_t> ManualWallAtZero = 0;
};
RunState<Clocks> clocks;

int64_t manualMilliseconds()
{
    return std::llround(clocks->ManualReal * 1000);
}

} // namespace

double Time::Now(Clock clock)
{
    if (clock != Clock::Real)
        return clock == Clock::Scaled ? clocks->Scaled : clocks->Unscaled;
    if (clocks->IsManual)
        return clocks->ManualReal;
    const auto start = clocks->Start;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool Time::HasReached(Clock clock, double moment)
{
    // With the margin, 0.999995 has already reached 1. A NaN moment counts as reached, because the
    // comparison is negated.
    return !(Now(clock) + 1e-5 < moment);
}

int64_t Time::WallMilliseconds()
{
    using namespace std::chrono;
    if (clocks->IsManual)
        return clocks->ManualWallAtZero + manualMilliseconds();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

float Time::Delta()
{
    return clocks->Delta;
}

float Time::UnscaledDelta()
{
    return clocks->UnscaledDelta;
}

int64_t Time::FrameCount()
{
    return clocks->FrameCount;
}

float Time::Scale()
{
    return clocks->Scale;
}

void Time::SetScale(float scale)
{
    // NaN fails the comparison too, and becomes 0.
    clocks->Scale = scale > 0 ? scale : 0;
}

void Time::UseManualClock(int64_t wallMilliseconds)
{
    // Takes off the seconds already summed, so that the wall clock shows the given value now: with
    // 2.5 s summed, 10000 is stored as 7500. It is stored before the flag, so that a thread that
    // sees the flag finds it in place.
    clocks->ManualWallAtZero = wallMilliseconds - manualMilliseconds();
    clocks->IsManual = true;
}

void Time::AdvanceRealTime(double seconds)
{
    clocks->ManualReal += seconds;
}

void Time::beginFrame(float seconds)
{
    ++clocks->FrameCount;
    clocks->UnscaledDelta = seconds;
    // Holding stops only the scaled clock; the unscaled one and the manual sum still take the full
    // frame.
    const bool isHeld = Application::IsPaused() && !Application::RunsInBackground();
    clocks->Delta = isHeld ? 0 : seconds * clocks->Scale;
    clocks->Unscaled += clocks->UnscaledDelta;
    clocks->Scaled += clocks->Delta;
    AdvanceRealTime(seconds);
}

} // namespace Veltra
