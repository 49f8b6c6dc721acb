// The fast check tests agree with brute force on positions reached by random pseudo-legal
// play: InCheck and AttacksSquare with generating every other owner's reach, and CanEscape
// (which plays out only the king zone) with trying every move and drop of the seat.

#include <gtest/gtest.h>

#include "game/check.h"
#include "game/movement.h"
#include "game/notation.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"
#include "game/setup.h"
#include "tests/support/fixture.h"
#include "tests/support/random_positions.h"

namespace korvani {
namespace {

using testing::Fixture;

// Whether any piece of another owner than seat reaches (x0, y0) on level 3, by generating each
// piece's reach on level 4.
bool BruteAttacked(Game& g, int seat, int x0, int y0) {
  BuildOwnerMap(g, 3);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      const int o = g.OwnerMap[3].at(x, y);
      if (o == 0 || o == kNoOwner || o == seat) continue;
      g.Board[4].CopyFrom(g.Board[3]);
      MarkLevelChanged(g, 4);
      BuildOwnerMap(g, 4);
      GenerateTargets(g, 4, Square(x, y));
      if (g.MoveTargets[4].at(x0, y0) == 1) return true;
    }
  }
  return false;
}

// The King the rules take: the last column's, the upper one within a column.
bool FindKing(const Position& b, int seat, int& kx, int& ky) {
  bool found = false;
  for (int x = 9; x >= 1 && !found; --x) {
    for (int y = 1; y <= 9 && !found; ++y) {
      if (b.at(x, y) == KingCode(seat)) {
        kx = x;
        ky = y;
        found = true;
      }
    }
  }
  return found;
}

// Every move and drop of the seat on level 3, each tried on level 5; any that leaves the King
// unattacked is an escape. (A King dropped from hand may make two: the rules' pick decides.)
bool BruteEscape(Game& g, Seat seat) {
  g.Board[5].CopyFrom(g.Board[3]);
  MarkLevelChanged(g, 5);
  BuildOwnerMap(g, 5);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (g.OwnerMap[5].at(x, y) != seat) continue;
      GenerateTargets(g, 5, Square(x, y));
      for (int tx = 1; tx <= 9; ++tx) {
        for (int ty = 1; ty <= 9; ++ty) {
          if (g.MoveTargets[5].at(tx, ty) != 1) continue;
          PlayOnNextLevel(g, 5, seat, Move(Square(x, y), Square(tx, ty), 0));
          g.Board[3].CopyFrom(g.Board[6]);
          MarkLevelChanged(g, 3);
          int kx = 0, ky = 0;
          const bool escaped =
              FindKing(g.Board[3], seat, kx, ky) && !BruteAttacked(g, seat, kx, ky);
          g.Board[3].CopyFrom(g.Board[5]);
          MarkLevelChanged(g, 3);
          if (escaped) return true;
        }
      }
    }
  }
  return false;
}

TEST(CrossCheck, FastTestsAgreeWithBruteForceOnRandomPlay) {
  int positions = 0;
  int checks = 0;
  int escapes = 0;
  // The random play visits each position before a seat moves; every seat is looked at there.
  testing::ForRandomPositions(2026, 60, 80, [&](Game& g, Seat) {
    ++positions;
    for (const Seat s : kAllSeats) {
      int kx = 0, ky = 0;
      int kings = 0;
      for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) kings += g.Board[1].at(x, y) == KingCode(s);
      }
      if (kings > 1) continue;  // the King scan rule may pick either: not comparable
      g.Board[3].CopyFrom(g.Board[1]);
      MarkLevelChanged(g, 3);
      const bool brute_check = FindKing(g.Board[3], s, kx, ky) && BruteAttacked(g, s, kx, ky);
      g.Board[2].CopyFrom(g.Board[1]);
      MarkLevelChanged(g, 2);
      const bool fast_check = InCheck(g, 2, s);
      ASSERT_EQ(fast_check, brute_check) << "seat " << s << " in " << PositionText(g);
      if (fast_check) {
        ++checks;
        g.Board[3].CopyFrom(g.Board[1]);
        MarkLevelChanged(g, 3);
        const bool brute = BruteEscape(g, s);
        g.Board[2].CopyFrom(g.Board[1]);
        MarkLevelChanged(g, 2);
        const bool fast = CanEscape(g, 2, s);
        ASSERT_EQ(fast, brute) << "seat " << s << " in " << PositionText(g);
        escapes += fast;
      }
      // Squares that are empty or hold the seat's own pieces.
      BuildOwnerMap(g, 1);
      for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
          const int o = g.OwnerMap[1].at(x, y);
          if (o != 0 && o != s) continue;
          g.Board[3].CopyFrom(g.Board[1]);
          MarkLevelChanged(g, 3);
          const bool brute = BruteAttacked(g, s, x, y);
          g.Board[2].CopyFrom(g.Board[1]);
          MarkLevelChanged(g, 2);
          ASSERT_EQ(AttacksSquare(g, 2, s, Square(x, y)), brute) << x << "," << y << " seat " << s;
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
