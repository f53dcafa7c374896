#pragma once

#include "Engine/Host/Time.h"

#include <cstdint>

namespace Veltra {

/// Measures real time from its making.
class Stopwatch {
public:
    int64_t ElapsedMilliseconds() const { return static_cast<int64_t>((Time::Now(Clock::Real) - _start) * 1000); }

private:
    double _start = Time::Now(Clock::Real);
};

} // namespace Veltra
