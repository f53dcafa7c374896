#pragma once

#include <cstdint>
#include <vector>

namespace Veltra::Core {

/// Draws from one shared seed that every device can replay: the same seed and the same calls give the same numbers.
/// The formulas are fixed for that reason, with their quirks. Every draw is logged. Main thread only.
class RandomUtils {
public:
    using Row = std::vector<int32_t>;

    static int64_t Seed();
    static void SetSeed(int64_t seed);
    static void UpdateNextSeed();

    /// From 0 up to 1, but possibly negative for a negative or huge seed. It leaves the seed as it is.
    static double Rnd();

    /// From `src` to `dest`; the two ends come half as often as the numbers between.
    static int32_t RangeWithSeed(int32_t src, int32_t dest, bool updateSeed = true);

    /// 0 when there are no weights.
    static int32_t RandIndexWithWeights(const std::vector<int32_t>& weights, bool updateSeed = true);

    /// Picks a row by the weight in its second entry. With a positive `value` and one entry of `changearr` for each
    /// row, `value` times that entry is added to the weight, which then stops at 0. When the weights sum to 0 it
    /// answers the first row without a draw. Throws `OutOfRangeError` for no rows or a row without a weight.
    static Row RandomArrayWithWeight(const std::vector<Row>& rows, const std::vector<int32_t>& changearr = {},
                                     int32_t value = 0);
};

} // namespace Veltra::Core
