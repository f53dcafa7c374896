#pragma once

#include <functional>
#include <string>

namespace Veltra::Bench {

/// Declares, as a static object, one measure that `bench` prints at its end as `NAME FIGURE TARGET`.
/// Lower is better. `take` gets a fresh engine, and its figure is a ratio or a count, never a bare time.
struct Measure {
    Measure(std::string name, double target, std::function<double()> take);
};

/// The best seconds a call of `work` took, over several rounds. `label` names its row in the timing table.
double SecondsPerCall(const std::string& label, const std::function<void()>& work);

/// The best seconds a call of `work` took against the best of `baseline`, for work that runs on the calling thread
/// alone. Either is timed on that thread's clock, which leaves out the time that other work on the core takes, and the
/// two take turns, so that a core that runs slower for a while slows both alike.
double RatioOfCalls(const std::string& label, const std::function<void()>& work, const std::string& baselineLabel,
                    const std::function<void()>& baseline);

} // namespace Veltra::Bench
