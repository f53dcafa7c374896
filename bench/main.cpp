// bench [NAME]...    takes the named measures, or all of them, on one core

#include "Measure.h"
#include "OneCore.h"

#include "Engine/Base/Errors.h"
#include "Engine/Host/Application.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace Veltra::Bench {
namespace {

// One registered measure; `Figure` is filled in by `main` once `Take` has run.
struct Entry {
    std::string Name;
    double Target;
    std::function<double()> Take;
    double Figure = 0;
};

// The list is a static inside the function because `Measure` objects in other files register
// themselves before `main`, in no fixed order among files. The first call creates it, whichever
// file that comes from.
std::vector<Entry>& entries()
{
    static std::vector<Entry> all;
    return all;
}

/// Keeps the fastest round: other load on the machine only ever adds time.
struct BestRound : benchmark::BenchmarkReporter {
    /// The calling thread's processor time in place of the time on the wall.
    bool ThreadTime = false;
    // Carries over between runs with the same reporter, which is how `RatioOfCalls` gathers its
    // turns into one best.
    double Seconds = std::numeric_limits<double>::infinity();

    // True lets the benchmarks go on; the library's usual header isn't printed.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Repetitions also bring aggregate rows such as the mean, which are skipped. The times are
        // sums over all iterations: 0.1 s over 1,000 iterations is 100 microseconds a call.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                Seconds = std::min(Seconds, (ThreadTime ? run.cpu_accumulated_time : run.real_accumulated_time) /
                                                static_cast<double>(run.iterations));
    }
};

// Hands `status` back so that `main` can return it directly: 0 on the standard output when help
// was asked for, 2 on the error stream for an unknown name.
int usage(FILE* stream, int status)
{
    std::fprintf(stream, "usage: bench [NAME]...\n"
                         "Takes the named measures, or all of them, on one core, and ends with one line a measure:\n"
                         "NAME FIGURE TARGET, where lower is better. Each NAME is one of:\n");
    for (const Entry& entry : entries())
        std::fprintf(stream, "  %s\n", entry.Name.c_str());
    return status;
}

/// Times `rounds` rounds of calls of `work`, and lowers `best` to the fastest of them.
void timeRounds(const std::string& label, const std::function<void()>& work, int rounds, BestRound& best)
{
    const auto loop = [&work](benchmark::State& state) {
        for ([[maybe_unused]] auto round : state)
            work();
    };
    benchmark::internal::Benchmark* benchmark = benchmark::RegisterBenchmark(label.c_str(), loop);
    // Each round repeats the call for at least about 0.1 s, so that short work isn't lost in the
    // clock's resolution.
    benchmark->MinTime(0.1)->Repetitions(rounds);
    // Lets the library size its rounds by the same clock that `ReportRuns` reads.
    if (!best.ThreadTime)
        benchmark->UseRealTime();
    benchmark::RunSpecifiedBenchmarks(&best);
    // Without this, the next call would run this benchmark again and mix its times into another
    // `best`.
    benchmark::ClearRegisteredBenchmarks();
}

void printRow(const std::string& label, const BestRound& best)
{
    std::printf("  %-40s %14.3f us\n", label.c_str(), best.Seconds * 1e6);
}

} // namespace

// Runs during static initialization, so it only stores `take`; the engine isn't touched until
// `main` calls it.
Measure::Measure(std::string name, double target, std::function<double()> take)
{
    entries().push_back({std::move(name), target, std::move(take)});
}

double SecondsPerCall(const std::string& label, const std::function<void()>& work)
{
    BestRound best;
    timeRounds(label, work, 7, best);
    printRow(label, best);
    return best.Seconds;
}

double RatioOfCalls(const std::string& label, const std::function<void()>& work, const std::string& baselineLabel,
                    const std::function<void()>& baseline)
{
    BestRound best;
    BestRound bestBaseline;
    // Must be set before the first `timeRounds`, which reads it to choose the clock.
    best.ThreadTime = bestBaseline.ThreadTime = true;
    // Seven turns of three rounds give each side 21 rounds, spread over the same stretch of time.
    for (int turn = 0; turn < 7; ++turn) {
        timeRounds(label, work, 3, best);
        timeRounds(baselineLabel, baseline, 3, bestBaseline);
    }
    printRow(label, best);
    printRow(baselineLabel, bestBaseline);
    return best.Seconds / bestBaseline.Seconds;
}

} // namespace Veltra::Bench

int main(int argc, char** argv)
{
    using namespace Veltra::Bench;

    // Before the benchmark library, which would answer with its own flags.
    const auto asksForHelp = [](const char* argument) {
        return std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0;
    };
    if (std::any_of(argv + 1, argv + argc, asksForHelp))
        return usage(stdout, 0);
    // Takes the library's own flags out of `argv` and lowers `argc`, so what is left must be names
    // of measures.
    benchmark::Initialize(&argc, argv);
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    const auto isMeasure = [](const std::string& name) {
        return std::ranges::any_of(entries(), [&](const Entry& e) { return e.Name == name; });
    };
    if (!std::ranges::all_of(wanted, isMeasure))
        return usage(stderr, 2);
    // No names means all measures. The rest keep the order in which they registered, not that of
    // the command line.
    if (!wanted.empty())
        std::erase_if(entries(), [&](const Entry& e) { return std::ranges::find(wanted, e.Name) == wanted.end(); });

    // Comes before any measure, since only threads and programs started later inherit the core. A
    // refusal is reported and the run goes on.
    try {
        std::printf("pinned to core %d for the whole run\n", KeepToOneCore());
    } catch (const Veltra::IoError& error) {
        std::printf("not pinned, so the figures may move: %s\n", error.what());
    }
    for (Entry& entry : entries()) {
        std::printf("%s\n", entry.Name.c_str());
        entry.Figure = entry.Take();
        // Gives the next measure a fresh engine, whatever this one left running.
        Veltra::Application::Shutdown();
    }
    std::printf("\n");
    // Printed after all the measures, so the timing rows don't come between the results. A missed
    // target doesn't change the exit status.
    for (const Entry& entry : entries())
        std::printf("%s %.3g %g\n", entry.Name.c_str(), entry.Figure, entry.Target);
}
