// The checks a candidate cannot have given, noted from the live level's quiet Kings, hold on
// the level of every candidate of random play, and most candidates leave nothing to ask.

#include "game/quiet_kings.h"

#include <gtest/gtest.h>

#include "game/check.h"
#include "game/movement.h"
#include "game/seat.h"
#include "tests/support/fixture.h"
#include "tests/support/random_positions.h"

namespace korvani {
namespace {

using testing::ForEveryTry;
using testing::ForRandomPositions;

TEST(QuietKings, EveryKingNotedUnattackedIsUnattackedAfterTheMove) {
  int noted = 0;
  int left_to_ask = 0;
  ForRandomPositions(21, 12, 70, [&](Game& g, Seat seat) {
    const QuietKings quiet = FindQuietKings(g, 1, seat);
    for (const Seat s : kAllSeats) {
      EXPECT_EQ(((quiet.seats >> s) & 1) != 0, !KingAttacked(g, 1, s)) << "seat " << s;
    }
    CopyLevel(g, 1, 2);
    ForEveryTry(g, 1, seat, [&](Move move) {
      const PlayedMove played = PlayInPlace(g, 2, seat, move);
      NoteQuietKings(g, quiet, 1, 2, move);
      const DerivedState& derived = g.Derived[2];
      for (const Seat s : kAllSeats) {
        if (((derived.checks_known >> s) & 1) == 0) {
          left_to_ask += (quiet.seats >> s) & 1;
          continue;
        }
        ASSERT_EQ(((derived.checks >> s) & 1) != 0, KingAttacked(g, 2, s))
            << ::testing::PrintToString(move) << " noted for seat " << s;
        ++noted;
      }
      TakeBack(g, played);
    });
  });
  EXPECT_GT(noted, 20 * left_to_ask);
}

}  // namespace
}  // namespace korvani
