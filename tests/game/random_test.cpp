// The seeded generator is SplitMix64, a contract the arena's records rely on.

#include "game/random.h"

#include <gtest/gtest.h>

namespace korvani {
namespace {

TEST(Random, SeededIsSplitMix64AndRandomizeKeepsTheSequence) {
  Random r(0);
  // Reference values of SplitMix64 from seed 0.
  EXPECT_EQ(r.Next(), 0xE220A8397B1DCDAFULL);
  r.Randomize();
  EXPECT_EQ(r.Next(), 0x6E789E6AA1B965F4ULL);
  Random five(42);
  Random copy(42);
  for (int i = 0; i < 100; ++i) {
    const int v = five(5);
    EXPECT_EQ(static_cast<uint64_t>(v), copy.Next() % 5);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 5);
  }
}

TEST(Random, UnseededRandomizeStartsAFreshSequence) {
  Random a;
  EXPECT_FALSE(a.seeded());
  const uint64_t first = a.Next();
  a.Randomize();
  EXPECT_NE(a.Next(), first);  // the clock has moved on
}

}  // namespace
}  // namespace korvani
