#pragma once

namespace Veltra::Bench {

/// Keeps this process, and the threads and programs that it starts from now on, on one of the cores that it may use:
/// the one that it runs on. A ratio compares two timings, and a move to another core between them changes the figure
/// more than the code does. Answers the core. Throws `IoError` when the system refuses.
int KeepToOneCore();

} // namespace Veltra::Bench
