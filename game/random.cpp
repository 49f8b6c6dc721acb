/*
 * Both unseeded constructors end in Randomize(), which replaces only the state, so everything
 * Next() yields afterwards follows from that single draw.
 */
#include "game/random.h"

#include <random>

#include "game/contract.h"

namespace korvani {

uint64_t SystemEntropy() {
  std::random_device device;
  // The shift binds before the XOR: one 32-bit draw fills the high half, the other the low.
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
  // Nothing clears seeded_, so one Seed() call disables this for good.
  if (seeded_) return;
  state_ = source_.draw();
}

uint64_t Random::Next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int Random::operator()(int n) {
  KORVANI_EXPECTS(n > 0);
  return static_cast<int>(Next() % static_cast<uint64_t>(n));
}

}  // namespace korvani
