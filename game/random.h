#pragma once
// The game's pseudo-random generator.
//
// Seeded (tests, the arena) it is SplitMix64 and Randomize() does nothing, so a seeded game is
// fully reproducible. Unseeded (the game) Randomize() reseeds it from the clock, as the game
// does at the start of each match and of each computer search.

#include <cstdint>

namespace korvani {

class Random {
 public:
  Random();  // unseeded: starts from the clock
  explicit Random(uint64_t seed);

  void Seed(uint64_t seed);
  bool seeded() const { return seeded_; }

  // Reseeds from the clock, unless the generator was seeded.
  void Randomize();

  // The next raw 64-bit value of SplitMix64.
  uint64_t Next();

  // A uniform integer in 0..n - 1: Next() mod n.
  int operator()(int n);

 private:
  uint64_t state_ = 0;
  bool seeded_ = false;
};

}  // namespace korvani
