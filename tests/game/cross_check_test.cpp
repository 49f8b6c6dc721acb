// The fast check tests agree with the plain rules (tests/support/reference_rules.h) on positions
// reached by random pseudo-legal play: InCheck and the attack test with every other owner's reach
// generated, and CanEscape (which plays out only the king zone, and judges most tries without
// playing them) with every move and drop of the seat played out.

#include <gtest/gtest.h>

#include "game/attack.h"
#include "game/check.h"
#include "game/notation.h"
#include "game/seat.h"
#include "tests/support/random_positions.h"
#include "tests/support/reference_rules.h"

namespace korvani {
namespace {

namespace reference = testing::reference;

TEST(CrossCheck, FastTestsAgreeWithThePlainRulesOnRandomPlay) {
  int positions = 0;
  int checks = 0;
  int escapes = 0;
  // The random play visits each position before a seat moves; every seat is looked at there.
  testing::ForRandomPositions(2026, 60, 80, [&](Game& g, Seat) {
    ++positions;
    const reference::State state = reference::FromGame(g);
    for (const Seat s : kAllSeats) {
      const bool fast_check = InCheck(g, 1, s);
      ASSERT_EQ(fast_check, reference::InCheck(state, s))
          << "seat " << s << " in " << PositionText(g);
      if (fast_check) {
        ++checks;
        const bool fast = CanEscape(g, 1, s);
        ASSERT_EQ(fast, reference::CanEscape(state, s))
            << "seat " << s << " in " << PositionText(g);
        escapes += fast;
      }
      // Squares that are empty or hold the seat's own pieces.
      for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
          const int owner = reference::Owner(state, Square(x, y));
          if (owner != 0 && owner != s) continue;
          ASSERT_EQ(Attacked(g, 1, s, IndexOf(Square(x, y))),
                    reference::Attacked(state, s, Square(x, y)))
              << x << "," << y << " seat " << s << " in " << PositionText(g);
        }
      }
    }
  });
  EXPECT_GT(positions, 2000);
  EXPECT_GT(checks, 50);
  EXPECT_GT(escapes, 10);
  EXPECT_LT(escapes, checks);
}

}  // namespace
}  // namespace korvani
