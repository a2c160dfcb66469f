// The game's random numbers, one generator to an application. Not for secrets.
#pragma once

#include <cstdint>

namespace brenix::Random {

void Seed(uint64_t seed);

// Both ends included.
float Fraction();
float Range(float min, float max);

// `max` excluded; `min` when the range is empty.
int Range(int min, int max);

}  // namespace brenix::Random
