/*
 * Draws all numbers from one 64-bit Mersenne Twister per thread, made and seeded on that thread's
 * first draw, so no lock is needed.
 */
#include "Engine/Base/Random.h"

#include "Engine/Base/Format.h"

#include <cmath>
#include <random>

namespace Veltra::Random {
namespace {

uint64_t unpredictableSeed()
{
    std::random_device device;
    // Widened before the shift, because one draw from the device fills only 32 bits.
    return uint64_t{device()} << 32 | device();
}

std::mt19937_64& generator()
{
    thread_local std::mt19937_64 instance(unpredictableSeed());
    return instance;
}

} // namespace

int32_t Range(int32_t min, int32_t maxExclusive)
{
    // The distribution includes both bounds, hence `- 1`, which cannot overflow because
    // `maxExclusive` is above `min` here.
    return maxExclusive <= min ? min : std::uniform_int_distribution<int32_t>(min, maxExclusive - 1)(generator());
}

float Range(float from, float to)
{
    return std::lerp(from, to, Value());
}

float Value()
{
    // As many bits as a float holds exactly, so that rounding never reaches 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

uint64_t Bits()
{
    return generator()();
}

std::string HexId()
{
    return Format("{0:x16}{1:x16}", Bits(), Bits());
}

void Seed(uint64_t seed)
{
    generator().seed(seed);
}

} // namespace Veltra::Random
