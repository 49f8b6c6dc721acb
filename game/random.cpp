/*
 * Sets the generator's starting state, either from a given seed, which latches seeded_ for good,
 * or from source_.
 */
#include "game/random.h"

#include <random>

namespace korvani {

uint64_t SystemEntropy() {
  std::random_device device;
  // The shift binds tighter than ^, so one draw lands in the high half.
  return static_cast<uint64_t>(device()) << 32 ^ device();
}

Random::Random() { Randomize(); }

Random::Random(uint64_t seed) { Seed(seed); }

Random::Random(EntropySource source) : source_(source) { Randomize(); }

void Random::Seed(uint64_t seed) {
  state_ = seed;
  seeded_ = true;
}

void Random::Randomize() {
  if (seeded_) return;
  state_ = source_.draw();
}

}  // namespace korvani
