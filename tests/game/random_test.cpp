// The seeded generator is SplitMix64, a contract the arena's records rely on; the unseeded one
// starts afresh from its entropy source on every Randomize().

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

// A stand-in entropy source: 1, 2, 3, ... so that every fresh start differs, by construction.
uint64_t Counting() {
  static thread_local uint64_t next = 0;
  return ++next;
}

TEST(Random, UnseededRandomizeStartsAFreshSequenceFromTheSource) {
  Random a(EntropySource{Counting});
  EXPECT_FALSE(a.seeded());
  const uint64_t first = a.Next();
  a.Randomize();
  const uint64_t second = a.Next();
  EXPECT_NE(second, first);
}

uint64_t Seven() { return 7; }

TEST(Random, RandomizeRestartsFromTheSourcesValue) {
  Random a(EntropySource{Seven});
  a.Next();
  a.Next();
  a.Randomize();
  EXPECT_EQ(a.Next(), Random(7).Next());
}

TEST(Random, SeedingSilencesTheSource) {
  Random a(EntropySource{Counting});
  a.Seed(0);
  a.Randomize();
  EXPECT_EQ(a.Next(), 0xE220A8397B1DCDAFULL);
}

}  // namespace
}  // namespace korvani
