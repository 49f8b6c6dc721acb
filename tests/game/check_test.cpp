// Check, attacked squares, the king zone and escapes.

#include "game/check.h"

#include <gtest/gtest.h>

#include "game/piece.h"
#include "tests/support/fixture.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::Marked;

TEST(InCheck, Cases) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 3>> pieces;  // x, y, code; seat 1's King stands on (5, 5)
    int mode;
    std::vector<std::array<int, 2>> mated;  // seat, by
    bool in_check;
  };
  const Case cases[] = {
      {"pawn beside, stepping elsewhere", {{6, 5, 21}}, kSingles, {}, false},
      {"pawn whose step lands on the king", {{5, 4, 21}}, kSingles, {}, true},
      {"rook on an open row at distance 4", {{9, 5, 13}}, kSingles, {}, true},
      {"rook on an open column at distance 4", {{5, 1, 33}}, kSingles, {}, true},
      {"rook blocked by an own piece", {{9, 5, 13}, {7, 5, 1}}, kSingles, {}, false},
      {"rook blocked by another seat's piece", {{1, 5, 23}, {3, 5, 31}}, kSingles, {}, false},
      {"rook blocked by a fallen king", {{5, 9, 28}, {5, 7, 39}}, kSingles, {}, false},
      {"dragon diagonal step", {{6, 6, 38}}, kSingles, {}, true},
      {"partner's rook on an open line", {{5, 1, 23}}, kDoubles, {}, true},
      {"partner's gold beside", {{5, 6, 25}}, kDoubles, {}, true},
      {"own rook on the line", {{5, 1, 3}}, kSingles, {}, false},
      {"fallen king beside", {{5, 4, 29}}, kSingles, {}, false},
      {"seat 2's pawn owned by seat 1 as mater", {{4, 5, 11}}, kSingles, {{2, 1}}, false},
      {"seat 3's pawn now owned by its mater 2", {{5, 4, 21}}, kSingles, {{3, 2}}, true},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Put(5, 5, 4).Mode(c.mode);
    for (const auto& p : c.pieces) f.Put(p[0], p[1], p[2]);
    for (const auto& m : c.mated) f.Mated(m[0], m[1]);
    EXPECT_EQ(InCheck(f.game(), 1, Seat{1}), c.in_check) << c.name;
  }
}

TEST(InCheck, AMatedSeatWithItsKingFaceDownIsNeverInCheck) {
  Fixture f;
  f.Put(5, 5, 9).Put(5, 4, 21).Put(5, 1, 23).Mated(1, 3);
  for (int level = 1; level <= 3; ++level) {
    f.game().Board[level].CopyFrom(f.game().Board[1]);
    EXPECT_FALSE(InCheck(f.game(), level, Seat{1}));
    EXPECT_FALSE(CanEscape(f.game(), level, Seat{1}));
  }
}

TEST(AttacksSquare, SeesEveryOtherOwnerAndIgnoresTheSeatsOwn) {
  Fixture f;
  f.Put(3, 3, 1).Put(3, 4, 21).Put(8, 3, 13).Put(9, 9, 33);
  Game& g = f.game();
  EXPECT_TRUE(AttacksSquare(g, 1, Seat{1}, Square(3, 3)));   // seat 2's Rook down the open row
  EXPECT_TRUE(AttacksSquare(g, 1, Seat{2}, Square(3, 5)));   // seat 3's Pawn steps onto (3, 5)
  EXPECT_FALSE(AttacksSquare(g, 1, Seat{3}, Square(3, 5)));  // ...but not from seat 3's own view
  EXPECT_FALSE(AttacksSquare(g, 1, Seat{1}, Square(5, 5)));
}

TEST(BuildKingZone, HoldsTheBlockRowAndColumnOfTheKing) {
  Fixture f;
  Game& g = f.game();
  f.Put(5, 5, 14);
  EXPECT_EQ(BuildKingZone(g, 1, kLeftSeat), Square(5, 5));
  EXPECT_EQ(Marked(g.KingZone[1]).size(), 21u);
  f.Put(5, 5, 0).Put(9, 1, 14);
  BuildKingZone(g, 1, kLeftSeat);
  EXPECT_EQ(Marked(g.KingZone[1]).size(), 18u);
  f.Put(9, 1, 19);
  EXPECT_EQ(BuildKingZone(g, 1, kLeftSeat), Square());
  EXPECT_TRUE(Marked(g.KingZone[1]).empty());
}

TEST(FindingTheKing, TwoKingsOfOneFacing_TheHigherColumnOrInOneColumnTheUpperIsTaken) {
  Fixture f;
  Game& g = f.game();
  f.Put(2, 5, 4).Put(7, 8, 4).Put(7, 3, 4);
  EXPECT_EQ(BuildKingZone(g, 1, kBottomSeat), Square(7, 3));
  f.Put(8, 3, 23);  // seat 3's Rook beside the King taken
  EXPECT_TRUE(InCheck(g, 1, Seat{1}));
}

TEST(CanEscape, ARookCheckAnsweredOnlyByADropInBetween) {
  Fixture f;
  // Seat 1's King in the corner, boxed by its own Pawns; seat 3's Rook checks down the column.
  f.Put(1, 9, 4).Put(2, 9, 1).Put(2, 8, 1).Put(1, 2, 23).Put(2, 1, 25).Put(9, 9, 24);
  Game& g = f.game();
  ASSERT_TRUE(InCheck(g, 1, Seat{1}));
  EXPECT_FALSE(CanEscape(g, 1, Seat{1}));  // empty hand: mated
  f.Hand(1, Silver, 1);
  EXPECT_TRUE(CanEscape(g, 1, Seat{1}));
}

TEST(CanEscape, ByCapturingTheCheckerWithAFarPieceOnTheKingsLine) {
  Fixture f;
  f.Put(1, 9, 4).Put(2, 9, 1).Put(2, 8, 1).Put(1, 5, 23).Put(2, 1, 25).Put(9, 5, 13);
  Game& g = f.game();
  ASSERT_TRUE(InCheck(g, 1, Seat{1}));
  EXPECT_FALSE(CanEscape(g, 1, Seat{1}));
  // A Rook of seat 1 far away on the checker's row: it lands in the zone (the King's column).
  f.Put(9, 5, 3);
  EXPECT_TRUE(CanEscape(g, 1, Seat{1}));
}

}  // namespace
}  // namespace korvani
