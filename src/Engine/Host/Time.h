#pragma once

#include <cstdint>

namespace Veltra {

enum class Clock {
    /// Frame time multiplied by the time scale. It stands still within a frame.
    Scaled,
    /// Frame time. It stands still within a frame.
    Unscaled,
    /// The monotonic time that has really passed, also in the middle of a frame.
    Real,
};

/// The engine's clocks. Any thread may read the real and the wall clock; the rest belongs to the main thread.
class Time {
public:
    /// Seconds between two fixed steps, on the scaled clock.
    static constexpr float FixedDelta = 0.02f;

    /// Seconds since the start of the run.
    static double Now(Clock clock = Clock::Scaled);

    /// Whether `clock` shows `moment` or later, forgiving the rounding of summed frame times.
    static bool HasReached(Clock clock, double moment);

    /// Milliseconds since 1970, UTC.
    static int64_t WallMilliseconds();

    /// The length of this frame, scaled and not.
    static float Delta();
    static float UnscaledDelta();

    /// Frames begun so far.
    static int64_t FrameCount();

    /// A negative scale counts as 0.
    static float Scale();
    static void SetScale(float scale);

    /// Cuts the real and the wall clock loose from the machine's for the rest of the run: they move only with
    /// `FrameLoop::Step` and `AdvanceRealTime`. Calling it again sets the wall clock anew.
    static void UseManualClock(int64_t wallMilliseconds);

    /// Lets time pass on the manual clock without a frame, as it does while an app is suspended.
    static void AdvanceRealTime(double seconds);

private:
    friend class FrameLoop;
    static void beginFrame(float seconds);
};

} // namespace Veltra
