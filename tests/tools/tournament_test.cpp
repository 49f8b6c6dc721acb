// The arena's plan: the rotation's seating claims.

#include "tools/arena/tournament.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace korvani {
namespace {

// Only seed, mode and rotation are set, so the strengths 2 to 5 expected below come from the
// default types.
ArenaOptions Rotated(GameMode mode) {
  ArenaOptions options;
  options.seed = 5;
  options.mode = mode;
  options.rotate = true;
  return options;
}

TEST(Rotation, EveryStrengthSitsInEverySeatOnceInEveryBlockOfFour) {
  for (const GameMode mode : {kSingles, kDoubles}) {
    const ArenaOptions options = Rotated(mode);
    for (int64_t block = 0; block < 48; block += 4) {
      SCOPED_TRACE(block);
      for (int seat = 1; seat <= 4; ++seat) {
        // A set drops duplicates, so four distinct strengths from four games means each sat here
        // exactly once; a repeat would leave the set short.
        std::set<int> strengths;
        for (int64_t i = block; i < block + 4; ++i)
          strengths.insert(PlanGame(options, i).types[seat]);
        EXPECT_EQ(strengths, (std::set<int>{2, 3, 4, 5}));
      }
      for (int64_t i = block; i < block + 4; ++i) {
        const auto types = PlanGame(options, i).types;
        // Seats count from 1, so entry 0 is skipped.
        EXPECT_EQ(std::set<int>(types.begin() + 1, types.end()), (std::set<int>{2, 3, 4, 5}));
        EXPECT_EQ(PlanGame(options, i).seed, 5 + static_cast<uint64_t>(i));
      }
    }
  }
}

TEST(Rotation, DoublesPartnersVaryEvenly) {
  const ArenaOptions options = Rotated(kDoubles);
  std::map<std::pair<int, int>, int> partnered;
  for (int64_t i = 0; i < 24; ++i) {
    const auto types = PlanGame(options, i).types;
    for (int seat = 1; seat <= 2; ++seat) {  // partners sit opposite: seats 1, 3 and 2, 4
      // Ordering the pair makes 5 with 2 and 2 with 5 count under one key, {2, 5}.
      const int a = std::min(types[seat], types[seat + 2]);
      const int b = std::max(types[seat], types[seat + 2]);
      ++partnered[{a, b}];
    }
  }
  ASSERT_EQ(partnered.size(), 6u) << "every strength partners every other one";
  // 24 games with two partnerships each give 48, and spread over six pairs that is 8 apiece.
  for (const auto& [pair, times] : partnered) EXPECT_EQ(times, 8);
}

TEST(Rotation, OffKeepsTheSeatsAsGiven) {
  ArenaOptions options;
  options.types = {PlayerType{}, kBluePlayer, kYellowGreenPlayer, kYellowPlayer, kPinkPlayer};
  // Eight games span two blocks of four, so a change of seats between blocks would show too.
  for (int64_t i = 0; i < 8; ++i) EXPECT_EQ(PlanGame(options, i).types, options.types);
}

}  // namespace
}  // namespace korvani
