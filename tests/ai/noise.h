#pragma once
// The noise a seeded game draws, worked out from a second generator with the same seed.

#include <cstdint>
#include <vector>

#include "game/random.h"

namespace korvani::testing {

// The first `count` values of Random(5) from a generator seeded with `seed`, in order.
inline std::vector<int> Noise(uint64_t seed, int count) {
  Random reference(seed);
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(reference(5));
  return values;
}

// Whether `random`, seeded with `seed`, has drawn exactly `count` values so far. Uses up one.
inline bool HasDrawn(Random& random, uint64_t seed, int count) {
  Random reference(seed);
  for (int i = 0; i < count; ++i) reference.Next();
  return random.Next() == reference.Next();
}

}  // namespace korvani::testing
