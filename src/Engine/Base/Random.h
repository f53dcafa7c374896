#pragma once

#include <cstdint>
#include <string>

/// Unpredictably seeded random numbers for effects and ids, never for secrets. Each thread has a
/// generator of its own.
namespace Veltra::Random {

/// From `min` up to but not including `maxExclusive`; `min` when that range is empty.
int32_t Range(int32_t min, int32_t maxExclusive);
/// Between the two, whichever is the larger.
float Range(float from, float to);
/// From 0 up to but not including 1.
float Value();
uint64_t Bits();
/// 32 lower-case hexadecimal digits.
std::string HexId();

/// Makes the calling thread's draws repeatable, for tests.
void Seed(uint64_t seed);

} // namespace Veltra::Random
