#pragma once

#include <cstdint>

namespace Veltra::Bench {

/// How often this thread has called `operator new`, from any library.
int64_t AllocationCount();

} // namespace Veltra::Bench
