#pragma once
// The game's pseudo-random generator.
//
// Seeded (tests, the arena) it is SplitMix64 and Randomize() does nothing, so a seeded game is
// fully reproducible. Unseeded (the game) Randomize() reseeds it from an entropy source, as the
// game does at the start of each match and of each computer search.

#include <cstdint>

#include "game/contract.h"

namespace korvani {

// Where an unseeded generator takes a fresh start from: a new, unpredictable value per call.
struct EntropySource {
  uint64_t (*draw)();
};

// The system's entropy (std::random_device).
uint64_t SystemEntropy();

class Random {
 public:
  Random();  // unseeded: starts from the system's entropy
  explicit Random(uint64_t seed);
  // Unseeded, drawing its fresh starts from `source`.
  explicit Random(EntropySource source);

  void Seed(uint64_t seed);
  bool seeded() const { return seeded_; }

  // Reseeds from the entropy source, unless the generator was seeded.
  void Randomize();

  // The next raw 64-bit value of SplitMix64. Inline, as the computer players draw once a
  // candidate.
  uint64_t Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // A uniform integer in 0..n - 1: Next() mod n.
  int operator()(int n) {
    KORVANI_EXPECTS(n > 0);
    return static_cast<int>(Next() % static_cast<uint64_t>(n));
  }

 private:
  uint64_t state_ = 0;
  bool seeded_ = false;
  EntropySource source_{SystemEntropy};
};

}  // namespace korvani
