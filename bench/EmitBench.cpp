/*
 * Compares `EventCenter::Emit` with the least that it could cost: a hash look-up and a loop over
 * the same listeners. Both sides hold 64 names with 8 listeners each, and `RatioOfCalls` times
 * them in turns.
 */
#include "Measure.h"

#include "Core/Event/EventCenter.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <unordered_map>

namespace Veltra::Bench {
namespace {

constexpr int ListenerCount = 8;
constexpr int EmitsPerCall = 100;

double emitVsPlainLoop()
{
    // Among as many names as a game has: a map of only a few is searched without hashing.
    constexpr int NameCount = 64;
    int64_t total = 0;
    const auto listener = [&total](int amount) { total += amount; };
    std::unordered_map<std::string, std::vector<std::function<void(int)>>> plain;
    std::string name;
    for (int i = 0; i < NameCount; ++i) {
        name = "CoinsChanged" + std::to_string(i);
        for (int j = 0; j < ListenerCount; ++j) {
            Core::EventCenter::I().On<int>(name, listener);
            plain[name].push_back(listener);
        }
    }

    // `name` still holds the last one built, `CoinsChanged63`, and both sides look it up anew for
    // each emit. One call makes 100 × 8 = 800 listener calls.
    const auto emits = [&] {
        for (int i = 0; i < EmitsPerCall; ++i)
            Core::EventCenter::I().Emit(name, i);
    };
    const auto loops = [&] {
        for (int i = 0; i < EmitsPerCall; ++i)
            for (const auto& call : plain.find(name)->second)
                call(i);
    };
    const double ratio = RatioOfCalls("100 emits", emits, "100 look-ups and plain loops", loops);
    // Uses the sum, so the compiler can't drop the listeners' additions.
    benchmark::DoNotOptimize(total);
    return ratio;
}

const Measure measure("emit_vs_plain_loop", 1.25, emitVsPlainLoop);

} // namespace
} // namespace Veltra::Bench
