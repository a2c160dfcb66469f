/*
 * Draws all numbers from one shared Mersenne Twister, seeded by the system until Seed is called;
 * floats are scaled from integer draws.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/base/application.h"

namespace brenix::Random {
namespace {

struct Generator {
  std::mt19937_64 engine{std::random_device()()};
};

}  // namespace

void Seed(uint64_t seed) { Shared<Generator>().engine.seed(seed); }

float Fraction() {
  // As many steps as a float tells apart.
  constexpr int kSteps = 1 << 24;
  // The bound is one past kSteps so that 1.0 can be drawn as well.
  return static_cast<float>(Range(0, kSteps + 1)) / kSteps;
}

float Range(float min, float max) { return min + (max - min) * Fraction(); }

int Range(int min, int max) {
  return max > min ? std::uniform_int_distribution(min, max - 1)(Shared<Generator>().engine) : min;
}

}  // namespace brenix::Random
